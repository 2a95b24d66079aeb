/*
 * Stores incoming requests as JSON values and decides which planned fault hits a request.
 * Passwords are masked and the authorization header is reduced to a yes or no before storing, so
 * neither shows up in what tests read back.
 */
#include "tools/server/control/Traffic.h"

namespace cb::server {

void Traffic::Record(const std::string& a_operation, const Request& a_request)
{
    Value fields = Value::MakeObject();
    for (const auto& [name, value] : a_request.fields)
        fields.Set(name, name == "password" ? "(hidden)" : value);
    m_requests.push_back(Value::MakeObject({{"operation", a_operation},
                                            {"method", a_request.method},
                                            {"path", a_request.path},
                                            {"fields", std::move(fields)},
                                            {"hasToken", FindHeader(a_request.headers, "Authorization").has_value()}}));
}

Value::Items Traffic::Recorded(const RequestFilter& a_filter) const
{
    Value::Items found;
    std::ranges::copy_if(m_requests, std::back_inserter(found), [&](const Value& a_request) {
        return a_filter.Fits(a_request["operation"].AsString(), a_request["path"].AsString());
    });
    return found;
}

std::optional<Fault> Traffic::TakeFault(const std::string& a_operation, const Request& a_request)
{
    // The first fitting fault that is ready wins, and later ones are then not counted down. With
    // skip 1 and count 2, request 1 passes, 2 and 3 are hit, and 4 passes. A negative count is
    // left alone and so never runs out.
    for (auto& [filter, fault] : m_faults) {
        if (fault.count == 0 || !filter.Fits(a_operation, a_request.path))
            continue;
        if (fault.skip > 0) {
            --fault.skip;
            continue;
        }
        if (fault.count > 0)
            --fault.count;
        return fault;
    }
    return std::nullopt;
}

} // namespace cb::server
