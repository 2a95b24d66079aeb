/*
 * Turns the text of a request into checked values for the handlers. Authenticate has to succeed
 * before Caller or Me is used, or for the "@me" of AccountParameter, because it is what fills
 * m_caller. The typed readers go through Field and so share its refusal of a missing field, and
 * they rely on Require not returning when its condition fails.
 */
#include "tools/server/rest/Call.h"

#include <charconv>

namespace cb::server {

namespace {

std::optional<int> ParseNumber(const std::string& a_text)
{
    // The whole text must be a number that fits an int. "12" gives 12, while "12a", " 12", "+12"
    // and an empty text give nothing.
    int number = 0;
    const char* end = a_text.data() + a_text.size();
    const auto [stop, error] = std::from_chars(a_text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

} // namespace

std::string Folded(std::string a_text)
{
    // std::tolower is undefined for a negative value, which a byte above 127 can be as a plain
    // char, hence the cast to unsigned char.
    for (char& letter : a_text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return a_text;
}

Call::Call(Services& a_services, const Request& a_request, std::vector<std::string> a_parameters)
    : services(a_services), rules(a_services.rules), m_request(a_request), m_parameters(std::move(a_parameters))
{}

void Call::Authenticate()
{
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = FindHeader(m_request.headers, "Authorization").value_or("");
    // A missing header has become an empty text by now and fails here like a wrong scheme.
    Require(header.starts_with(kScheme), 401, "InvalidToken");
    // A token can outlive its account, so the guid it yields is looked up as well.
    const std::optional<std::string> guid = services.secrets.CheckToken(header.substr(kScheme.size()), "api");
    Require(guid && services.books.accounts.Find(*guid), 401, "InvalidToken");
    m_caller.emplace(services.PlayerOf(*guid));
}

size_t Call::IndexParameter(size_t a_position, size_t a_end, const char* a_refusal) const
{
    // Text that is no number becomes -1 and fails the same test as a negative index. With an a_end
    // of 0 nothing passes.
    const int index = ParseNumber(Parameter(a_position)).value_or(-1);
    Require(index >= 0 && std::cmp_less(index, a_end), 400, a_refusal);
    return static_cast<size_t>(index);
}

Account& Call::AccountParameter(size_t a_position)
{
    return Parameter(a_position) == "@me" ? Me() : services.PlayerOf(Parameter(a_position)).account;
}

const std::string& Call::Field(std::string_view a_name) const
{
    Require(HasField(a_name), 400, "MissingField");
    return *m_request.FindField(a_name);
}

int Call::NumberField(std::string_view a_name) const
{
    const std::optional<int> number = ParseNumber(Field(a_name));
    Require(number.has_value(), 400, "InvalidField");
    return *number;
}

Value Call::JsonField(std::string_view a_name) const
{
    return ParseJson(Field(a_name));
}

const std::string& Call::TextField(std::string_view a_name, size_t a_shortest, size_t a_longest) const
{
    const std::string& text = Field(a_name);
    // Continuation bytes of UTF-8 have the form 10xxxxxx and are skipped, so a two-byte letter
    // such as "é" counts once.
    const auto length = std::ranges::count_if(text, [](char a_byte) { return (a_byte & 0xC0) != 0x80; });
    // The client measures in UTF-16 units, of which a text never has more than it has bytes.
    Require(text.size() >= a_shortest && std::cmp_less_equal(length, a_longest), 400, "InvalidLength");
    return text;
}

} // namespace cb::server
