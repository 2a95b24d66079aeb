// Dates and time spans as text. An instant is a count of milliseconds since 1970, in UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cb {

// "[-][d.]hh:mm:ss", of the whole seconds.
std::string FormatTimeSpan(double a_seconds);

// "Sun, 06 Nov 1994 08:49:37 GMT"
std::string FormatHttpDate(int64_t a_instant);

// "1994-11-06T08:49:37Z"
std::string FormatIsoDate(int64_t a_instant);

// Reads an HTTP date or an ISO 8601 date and time; one without a zone is in UTC.
std::optional<int64_t> ParseDate(std::string_view a_text);

} // namespace cb
