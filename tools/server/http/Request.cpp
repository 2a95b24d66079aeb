/*
 * Breaks a raw HTTP request into a path, its unescaped parts and named fields, which handlers then
 * look up with FindField. The fields come from one source: the body when its content type is a
 * form, or else the query. The helpers cut views out of the text without copying, so that text
 * must outlive them.
 */
#include "tools/server/http/Request.h"

#include "engine/net/Url.h"

namespace cb::server {

namespace {

// Keeps empty pieces: "a//b" cut at "/" gives "a", "" and "b", and an empty text gives one empty
// piece.
std::vector<std::string_view> Split(std::string_view a_text, std::string_view a_separator)
{
    std::vector<std::string_view> pieces;
    for (size_t end; (end = a_text.find(a_separator)) != std::string_view::npos;) {
        pieces.push_back(a_text.substr(0, end));
        a_text.remove_prefix(end + a_separator.size());
    }
    pieces.push_back(a_text);
    return pieces;
}

// What follows the first occurrence of a mark; empty when there is none.
std::string_view After(std::string_view a_text, std::string_view a_mark)
{
    const size_t at = a_text.find(a_mark);
    return at == std::string_view::npos ? std::string_view() : a_text.substr(at + a_mark.size());
}

HttpFields DecodeMultipart(const std::string& a_body, std::string_view a_boundary)
{
    HttpFields fields;
    // The first boundary has no line break before it, so one is added to let the same separator
    // match it too.
    const std::string body = "\r\n" + a_body;
    for (const std::string_view part : Split(body, "\r\n--" + std::string(a_boundary))) {
        // Drops pieces without a name, such as what precedes the first boundary and the closing
        // dashes.
        if (const std::string_view name = After(part, "name=\""); !name.empty())
            fields.emplace_back(name.substr(0, name.find('"')), After(part, "\r\n\r\n"));
    }
    return fields;
}

} // namespace

Request Request::Parse(std::string a_method, std::string_view a_target, HttpFields a_headers, std::string a_body)
{
    Request request{.method = std::move(a_method), .headers = std::move(a_headers), .body = std::move(a_body)};
    request.path = a_target.substr(0, a_target.find('?'));
    // Splits before unescaping, so an escaped slash stays inside its part. "/a/b?x=1" gives "a"
    // and "b"; "/" gives one empty part.
    for (const std::string_view part : Split(After(request.path, "/"), "/"))
        request.parts.push_back(Unescape(part));

    const std::string type = FindHeader(request.headers, "Content-Type").value_or("");
    if (type.starts_with("application/x-www-form-urlencoded"))
        request.fields = DecodeFields(request.body);
    else if (type.starts_with("multipart/form-data"))
        request.fields = DecodeMultipart(request.body, After(type, "boundary="));
    else
        request.fields = DecodeFields(After(a_target, "?"));
    return request;
}

// The first field wins when a name repeats. The pointer is null when there is none, and otherwise
// lasts only while the fields stay unchanged.
const std::string* Request::FindField(std::string_view a_name) const
{
    const auto field = std::ranges::find(fields, a_name, &HttpFields::value_type::first);
    return field == fields.end() ? nullptr : &field->second;
}

} // namespace cb::server
