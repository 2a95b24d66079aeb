// A request as the server's handlers see it, and the ways in which they answer it.
#pragma once

#include "engine/net/HttpMessage.h"

#include <stdexcept>

namespace cb::server {

struct Request {
    // Splits and unescapes the target, and reads the fields of its query and of a form in the body.
    static Request Parse(std::string a_method, std::string_view a_target, HttpFields a_headers, std::string a_body);

    const std::string* FindField(std::string_view a_name) const;

    std::string method;
    std::string path;               // as it was sent, without the query
    std::vector<std::string> parts; // of the path
    HttpFields headers;
    HttpFields fields;
    std::string body;
};

struct Reply {
    HttpResponse response;
    std::chrono::milliseconds delay{0};
    bool hangsUp = false; // closes the connection instead of answering
};

// Thrown to turn a request down with a status and one of the protocol's error words. The books stay as they were.
class Refusal : public std::runtime_error {
public:
    Refusal(int a_status, const std::string& a_word) : std::runtime_error(a_word), status(a_status) {}

    int status;
};

inline void Require(bool a_condition, int a_status, const char* a_word)
{
    if (!a_condition)
        throw Refusal(a_status, a_word);
}

// What a lookup found; 404 when it found nothing.
template <class T>
T& Found(T* a_result, const char* a_word)
{
    Require(a_result != nullptr, 404, a_word);
    return *a_result;
}

} // namespace cb::server
