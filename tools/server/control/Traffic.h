// What tests learn of the requests that come in, and the faults they put in their way.
#pragma once

#include "engine/base/Json.h"
#include "engine/base/Value.h"
#include "tools/server/http/Request.h"

#include <map>

namespace cb::server {

// Which requests something applies to. An empty field fits any.
struct RequestFilter {
    std::string operation;
    std::string path; // its end

    bool Fits(std::string_view a_operation, std::string_view a_path) const
    {
        return (operation.empty() || operation == a_operation) && a_path.ends_with(path);
    }
};

struct Fault {
    int count = 1;  // of requests still to hit; negative for all
    int skip = 0;   // requests to let through first
    int status = 0; // 0 lets the request be served
    Value body;     // a text as it is, anything else as JSON
    std::map<std::string, std::string> headers;
    double delay = 0; // s
    bool hangUp = false;

    std::string BodyText() const { return body.IsNull() ? "" : body.IsString() ? body.AsString() : WriteJson(body); }

    void Fields(auto& a_json)
    {
        a_json("count", count);
        a_json("skip", skip);
        a_json("status", status);
        a_json("body", body);
        a_json("headers", headers);
        a_json("delay", delay);
        a_json("hangUp", hangUp);
    }
};

class Traffic {
public:
    void Record(const std::string& a_operation, const Request& a_request);
    // The recorded requests that fit, oldest first.
    Value::Items Recorded(const RequestFilter& a_filter) const;
    void Forget() { m_requests.clear(); }

    void AddFault(RequestFilter a_filter, Fault a_fault)
    {
        m_faults.emplace_back(std::move(a_filter), std::move(a_fault));
    }
    void ClearFaults() { m_faults.clear(); }
    // The fault that this request runs into.
    std::optional<Fault> TakeFault(const std::string& a_operation, const Request& a_request);

    // When a maintenance starts, on the server's clock.
    std::optional<int64_t> maintenanceAt;

private:
    Value::Items m_requests;
    std::vector<std::pair<RequestFilter, Fault>> m_faults;
};

} // namespace cb::server
