// The libcurl side of one exchange. Only HttpClient uses it.
#pragma once

#include "engine/net/HttpExchange.h"

#include <curl/curl.h>

namespace cb {

// Holds what libcurl needs for as long as one transfer runs.
class HttpTransfer {
public:
    HttpTransfer(HttpRequest a_request, const std::string& a_caFile);
    HttpTransfer(const HttpTransfer&) = delete;
    ~HttpTransfer();

    CURL* Handle() const { return m_handle.get(); }
    const std::shared_ptr<HttpExchange>& Exchange() const { return m_exchange; }

    // Hands the outcome to the exchange.
    void Finish(CURLcode a_result);

private:
    // The release function is part of the type, so such a pointer is made without naming a
    // deleter, and an empty one releases nothing.
    template <typename T, auto Release>
    using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

    void SetBody();
    void SetHeaders();
    // libcurl calls plain functions, hence static. A piece is a_size times a_count bytes long, and
    // returning another number makes libcurl abort the transfer.
    static size_t OnHeaderLine(char* a_data, size_t a_size, size_t a_count, void* a_self);
    static size_t OnBodyBytes(char* a_data, size_t a_size, size_t a_count, void* a_self);

    HttpRequest m_request;
    HttpResponse m_response;
    size_t m_headerBytes = 0;
    std::shared_ptr<HttpExchange> m_exchange = std::make_shared<HttpExchange>();
    Owned<curl_slist, &curl_slist_free_all> m_headers;
    Owned<curl_mime, &curl_mime_free> m_multipart;
    // Members are destroyed from the last to the first, so the handle goes before the header list
    // and the multipart body that it may point to.
    Owned<CURL, &curl_easy_cleanup> m_handle;
};

} // namespace cb
