// The kinds of gamedata, and how each is handed to the manager that owns it.
#pragma once

#include "playerdata/api/EApiRequest.h"

#include <span>
#include <string_view>

namespace cb {

struct GamedataKind {
    EApiRequest request;
    std::string_view hashField;
    // False, and nothing is replaced, when the document does not parse.
    bool (*process)(std::string_view a_document);
};

// In the order in which they are processed.
std::span<const GamedataKind> GamedataKinds();

} // namespace cb
