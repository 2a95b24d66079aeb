// How each operation of the REST API travels, and who handles its answer.
#pragma once

#include "engine/net/HttpMessage.h"
#include "playerdata/api/RequestSender.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cb {

class ApiAnswer;

struct RequestDefinition {
    // What must be there before the request is sent (a token) and before its answer is handled (the gamedata).
    enum class ENeeds { Nothing, Token, TokenAndGamedata };
    enum class EInstances { One, Many };

    // The path after the base address. Nothing when a parameter is missing, or would change the path's shape.
    std::optional<std::string> FormatPath(uint32_t a_apiVersion, const ApiPath& a_parameters) const;

    EApiRequest kind;
    std::string_view name;
    EHttpMethod method;
    std::string_view path; // Each "{}" takes one parameter.
    void (*callback)(const ApiAnswer&);
    ENeeds needs = ENeeds::TokenAndGamedata;
    EInstances instances = EInstances::One;
};

// Null for a value outside the enumeration.
const RequestDefinition* GetRequestDefinition(EApiRequest a_kind);

} // namespace cb
