// The keys of the words that describe a card.
#pragma once

#include <string>

namespace cb {

struct CardData;

std::string ArchetypeKeyOf(const CardData& a_card);
// A category that has no word of its own is shown as the server names it.
std::string CategoryKeyOf(const CardData& a_card);

} // namespace cb
