// How accounts come to be.
#pragma once

#include "tools/server/books/Books.h"
#include "tools/server/rules/Rules.h"

namespace cb::server {

Account& AddAccount(Books& a_books, const Rules& a_rules, Seconds a_now);

// Fills empty books with the gamedata's residents and their clans, so that nobody starts in an empty world.
void SettleResidents(Books& a_books, const Rules& a_rules, const Value& a_residents, Seconds a_now);

} // namespace cb::server
