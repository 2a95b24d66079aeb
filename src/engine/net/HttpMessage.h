// What an HTTP exchange sends and what it gets back.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cb {

enum class EHttpMethod { Get, Post, Put, Delete };

// "GET", "POST", "PUT" or "DELETE".
std::string_view MethodName(EHttpMethod a_method);

// Names with their values, in order: the headers of a message, or the fields of a form or a query.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// The first value of a header. Names compare without regard to case.
std::optional<std::string> FindHeader(const HttpFields& a_headers, std::string_view a_name);

struct HttpRequest {
    static constexpr size_t kLongestUrlEncodedValue = 256; // characters

    EHttpMethod method = EHttpMethod::Get;
    std::string url;
    HttpFields headers;
    // Sent URL-encoded, or as multipart form data once a value is longer than kLongestUrlEncodedValue.
    HttpFields form;
    // Sent as it stands when there is no form. Its "Content-Type" goes among the headers.
    std::string body;

    std::chrono::milliseconds connectTimeout{10'000};
    // The exchange is given up after this long without a byte, so that a slow download can still finish.
    std::chrono::seconds silenceTimeout{30};
    // A longer body ends the exchange without a response.
    size_t maxResponseBytes = size_t{16} << 20;
};

struct HttpResponse {
    int status = 0;
    std::string body;
    HttpFields headers;
    std::string statusMessage;

    bool IsSuccess() const { return status >= 200 && status < 300; }
    std::optional<std::string> Header(std::string_view a_name) const { return FindHeader(headers, a_name); }
};

} // namespace cb
