/*
 * Sets up one libcurl easy handle from a request and gathers the answer for its exchange. The
 * constructor sets the options, body and headers; libcurl then calls OnHeaderLine and OnBodyBytes
 * as data comes in, and Finish hands the response or an error to the exchange. libcurl keeps
 * pointers to this object, its body and its header list, so the object must not move and all of
 * them must outlive the transfer.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/net/Url.h"

#include <algorithm>

namespace cb {

namespace {

// For all header lines of a transfer together: 256 KiB.
constexpr size_t kMaxHeaderBytes = size_t{256} << 10;

bool NeedsMultipart(const HttpFields& a_form)
{
    // Counts UTF-8 characters by leaving out continuation bytes, 10xxxxxx: "é" is C3 A9 and counts
    // once. A value of 256 characters is still URL-encoded; one of 257 is not.
    const auto startsCharacter = [](char a_byte) { return (a_byte & 0xC0) != 0x80; };
    return std::ranges::any_of(a_form, [&](const auto& a_field) {
        return std::cmp_greater(std::ranges::count_if(a_field.second, startsCharacter),
                                HttpRequest::kLongestUrlEncodedValue);
    });
}

std::string Trimmed(std::string_view a_text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = a_text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    // In " OK\r\n" the first character to keep is at 1 and the last at 2, so 2 - 1 + 1 = 2 are
    // taken.
    return std::string(a_text.substr(first, a_text.find_last_not_of(kBlanks) - first + 1));
}

} // namespace

HttpTransfer::HttpTransfer(HttpRequest a_request, const std::string& a_caFile)
    : m_request(std::move(a_request)), m_handle(curl_easy_init())
{
    CURL* handle = Handle();
    curl_easy_setopt(handle, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    // Keeps libcurl from using signals for time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
    if (!a_caFile.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, a_caFile.c_str());
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
    }

    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long{m_request.connectTimeout.count()});
    // Less than one byte a second for the whole silence timeout ends the transfer.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long{m_request.silenceTimeout.count()});

    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBodyBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);

    // Sets only the word in the request line; the body options alone would send PUT and DELETE as
    // POST.
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, std::string(MethodName(m_request.method)).c_str());
    if (m_request.method != EHttpMethod::Get)
        SetBody();
    SetHeaders();
}

HttpTransfer::~HttpTransfer()
{
    // A transfer dropped before its end still completes its exchange, so that a task waiting on
    // IsDone can go on.
    if (!m_exchange->IsDone())
        Finish(CURLE_ABORTED_BY_CALLBACK);
}

void HttpTransfer::SetBody()
{
    if (NeedsMultipart(m_request.form)) {
        m_multipart.reset(curl_mime_init(Handle()));
        for (const auto& [name, value] : m_request.form) {
            curl_mimepart* part = curl_mime_addpart(m_multipart.get());
            curl_mime_name(part, name.c_str());
            curl_mime_data(part, value.data(), value.size());
        }
        curl_easy_setopt(Handle(), CURLOPT_MIMEPOST, m_multipart.get());
        return;
    }
    if (!m_request.form.empty())
        m_request.body = EncodeFields(m_request.form);
    // The size is given because the body may hold zero bytes, where libcurl would otherwise stop.
    // CURLOPT_POSTFIELDS does not copy, hence the encoded form is kept in m_request.
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDS, m_request.body.data());
}

void HttpTransfer::SetHeaders()
{
    const auto add = [this](const std::string& a_line) {
        m_headers.reset(curl_slist_append(m_headers.release(), a_line.c_str()));
    };
    for (const auto& [name, value] : m_request.headers)
        add(name + ": " + value);

    // A header without a value removes the one that libcurl would add by itself.
    add("Expect:");
    if (m_request.form.empty() && m_request.body.empty())
        add("Content-Type:");
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, m_headers.get());
}

size_t HttpTransfer::OnHeaderLine(char* a_data, size_t a_size, size_t a_count, void* a_self)
{
    auto& self = *static_cast<HttpTransfer*>(a_self);
    const std::string_view line(a_data, a_size * a_count);
    self.m_headerBytes += line.size();
    // Returning this makes libcurl fail with CURLE_WRITE_ERROR, which Finish reports as an answer
    // that is too large.
    if (self.m_headerBytes > kMaxHeaderBytes)
        return CURL_WRITEFUNC_ERROR;

    if (line.starts_with("HTTP/")) {
        // "HTTP/1.1 404 Not Found". An interim answer may have come before it.
        self.m_response.headers.clear();
        // The second space ends the status: in the example it is at 12, and the rest trims to "Not
        // Found".
        const size_t message = line.find(' ', line.find(' ') + 1);
        self.m_response.statusMessage = message == std::string_view::npos ? "" : Trimmed(line.substr(message));
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
        self.m_response.headers.emplace_back(line.substr(0, colon), Trimmed(line.substr(colon + 1)));
    }
    return line.size();
}

size_t HttpTransfer::OnBodyBytes(char* a_data, size_t a_size, size_t a_count, void* a_self)
{
    auto& self = *static_cast<HttpTransfer*>(a_self);
    std::string& body = self.m_response.body;
    const size_t size = a_size * a_count;
    if (body.size() + size > self.m_request.maxResponseBytes)
        return CURL_WRITEFUNC_ERROR;
    body.append(a_data, size);

    curl_off_t expected = 0;
    curl_easy_getinfo(self.Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // libcurl gives -1 for an unknown length; it is stored as 0, which Progress takes to mean
    // unknown.
    self.m_exchange->m_bytesExpected = static_cast<uint64_t>(std::max<curl_off_t>(expected, 0));
    self.m_exchange->m_bytesReceived = body.size();
    return size;
}

void HttpTransfer::Finish(CURLcode a_result)
{
    if (a_result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        m_response.status = static_cast<int>(status);
        m_exchange->m_response = std::move(m_response);
    } else {
        m_exchange->m_error = a_result == CURLE_WRITE_ERROR ? "The answer is too large" : curl_easy_strerror(a_result);
    }
    // Set last, because readers on other threads look at the response and the error only once this
    // is true.
    m_exchange->m_done = true;
}

} // namespace cb
