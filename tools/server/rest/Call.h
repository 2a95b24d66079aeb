// One REST request on its way through a handler. Whatever is missing or malformed refuses it with a 400.
#pragma once

#include "tools/server/Services.h"

namespace cb::server {

class Call {
public:
    Call(Services& a_services, const Request& a_request, std::vector<std::string> a_parameters);

    // Refuses the request unless it bears a valid token.
    void Authenticate();
    Player& Caller() { return m_caller.value(); }
    Account& Me() { return Caller().account; }

    const std::string& Parameter(size_t a_position) const { return m_parameters.at(a_position); }
    // A parameter that counts from 0 up to, not including, a_end.
    size_t IndexParameter(size_t a_position, size_t a_end, const char* a_refusal) const;
    // The account that a parameter names; "@me" is the caller's.
    Account& AccountParameter(size_t a_position);

    bool HasField(std::string_view a_name) const { return m_request.FindField(a_name) != nullptr; }
    const std::string& Field(std::string_view a_name) const;
    int NumberField(std::string_view a_name) const;
    Value JsonField(std::string_view a_name) const;
    // A field that a person has typed, with its length in characters checked.
    const std::string& TextField(std::string_view a_name, size_t a_shortest, size_t a_longest) const;

    Services& services;
    const Rules& rules;

private:
    const Request& m_request;
    std::vector<std::string> m_parameters;
    std::optional<Player> m_caller;
};

// In lower case, for comparing what people type.
std::string Folded(std::string a_text);

// A JSON array of what a function makes of each element.
Value ListOf(auto&& a_elements, auto a_describe)
{
    Value list = Value::MakeArray();
    for (auto&& element : a_elements)
        list.Append(a_describe(element));
    return list;
}

} // namespace cb::server
