// Runs HTTP exchanges on a thread of its own, over kept-alive connections, with no cache and no redirects.
// Certificates and host names are checked, and plain "http" is refused unless the host is this machine.
#pragma once

#include "engine/net/HttpExchange.h"

#include <memory>
#include <string>

namespace cb {

class HttpClient {
public:
    // The file holds the certificate authorities to trust; empty means the system's.
    explicit HttpClient(std::string a_caFile = {});
    // Exchanges still under way end without an answer.
    ~HttpClient();

    // Requests beyond the limit wait for a free connection.
    void SetMaxConnectionsPerHost(int a_count);

    // Returns at once. The request is carried through even if the exchange is dropped.
    std::shared_ptr<HttpExchange> Send(HttpRequest a_request);

    // Whether no exchange is under way.
    bool IsIdle() const;

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace cb
