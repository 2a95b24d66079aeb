// What the client does about each piece of news from the notifier.
#pragma once

#include <string_view>

namespace cb {

// Ignores an unknown type, and a record that does not parse.
void HandleNotifierMessage(std::string_view a_type, std::string_view a_data);

} // namespace cb
