// Edits of plain text.
#pragma once

#include <string>
#include <string_view>

namespace cb {

// What is put in is not searched again.
std::string ReplaceAll(std::string_view a_text, std::string_view a_from, std::string_view a_to);

} // namespace cb
