/*
 * Builds exchanges that are already over, and works out how far a running one has come.
 */
#include "engine/net/HttpExchange.h"

#include <algorithm>

namespace cb {

std::shared_ptr<HttpExchange> HttpExchange::Answered(HttpResponse a_response)
{
    auto exchange = std::make_shared<HttpExchange>();
    exchange->m_response = std::move(a_response);
    exchange->m_done = true;
    return exchange;
}

std::shared_ptr<HttpExchange> HttpExchange::Failed(std::string a_error)
{
    auto exchange = std::make_shared<HttpExchange>();
    exchange->m_error = std::move(a_error);
    exchange->m_done = true;
    return exchange;
}

float HttpExchange::Progress() const
{
    if (Response())
        return 1;
    // Read once, so that the test for zero and the division use the same value; 50 of 200 bytes
    // gives 0.25.
    const uint64_t expected = m_bytesExpected;
    return expected == 0 ? 0 : std::min(1.0f, static_cast<float>(m_bytesReceived) / static_cast<float>(expected));
}

} // namespace cb
