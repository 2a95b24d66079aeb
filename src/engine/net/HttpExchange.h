// One HTTP request on its way. A task waits for it with IsDone and then reads the response, if there is one.
#pragma once

#include "engine/net/HttpMessage.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace cb {

class HttpExchange {
public:
    // An exchange that is already over: for a request that could not be sent, or an answer written by a test.
    static std::shared_ptr<HttpExchange> Answered(HttpResponse a_response);
    static std::shared_ptr<HttpExchange> Failed(std::string a_error);

    bool IsDone() const { return m_done; }
    // Null until the exchange is done, and when it ended without an answer: no connection, a time-out, a refused
    // certificate, a body over the limit. Any status, 500 included, is an answer.
    const HttpResponse* Response() const { return m_done && m_response ? &*m_response : nullptr; }
    // Why there was no answer. It never holds the address, whose query may carry a secret.
    std::string_view Error() const { return m_done ? std::string_view(m_error) : std::string_view(); }

    uint64_t BytesReceived() const { return m_bytesReceived; }
    // From 0 to 1. It stays at 0 until the end when the server announces no length.
    float Progress() const;

private:
    friend class HttpTransfer;

    // Written by the client's thread before it sets m_done, and only read afterwards.
    std::optional<HttpResponse> m_response;
    std::string m_error;

    std::atomic<bool> m_done = false;
    std::atomic<uint64_t> m_bytesReceived = 0;
    std::atomic<uint64_t> m_bytesExpected = 0;
};

} // namespace cb
