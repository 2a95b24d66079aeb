/*
 * Writes instants as text and reads them back without using the locale. The two date formatters
 * share CivilTime, which splits an instant into calendar fields and leaves the time of day to
 * FormatTimeSpan. ParseDate picks a format by the first character and hands a DateReader to the
 * matching function. That reader consumes the text step by step and only notes failures, so the
 * functions need no checks of their own: Finish gives the verdict.
 */
#include "engine/base/Dates.h"

#include "engine/base/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace cb {
namespace {

namespace chrono = std::chrono;

constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

struct CivilTime {
    explicit CivilTime(int64_t a_instant)
    {
        const chrono::sys_time<chrono::milliseconds> instant{chrono::milliseconds(a_instant)};
        // Floors rather than truncates, for instants before 1970: -1 ms belongs to 1969-12-31 and
        // yields the clock 23:59:59.
        const chrono::sys_days midnight = chrono::floor<chrono::days>(instant);
        const chrono::year_month_day date(midnight);
        year = static_cast<int>(date.year());
        month = static_cast<unsigned>(date.month());
        day = static_cast<unsigned>(date.day());
        // Counts from Sunday as 0, the order of kDays.
        weekday = chrono::weekday(midnight).c_encoding();
        clock = FormatTimeSpan(chrono::duration<double>(instant - midnight).count());
    }

    int year;
    unsigned month;
    unsigned day;
    unsigned weekday;
    std::string clock;
};

// Reads a text from the left and remembers whether anything was amiss. It does not depend on the locale.
class DateReader {
public:
    explicit DateReader(std::string_view a_text) : m_rest(a_text) {}

    bool Skip(std::string_view a_text)
    {
        const bool found = m_rest.starts_with(a_text);
        m_rest.remove_prefix(found ? a_text.size() : 0);
        return found;
    }

    void Expect(std::string_view a_text) { m_valid &= Skip(a_text); }

    bool AtDigit() const { return !m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9'; }

    // Takes exactly a_digits digits, so "7" fails where two are wanted. Only the upper limit is
    // checked here; a day or month of 0 is left to Finish.
    int Number(int a_digits, int a_max)
    {
        int value = 0;
        for (int i = 0; i < a_digits && (m_valid &= AtDigit()); ++i) {
            value = value * 10 + (m_rest.front() - '0');
            m_rest.remove_prefix(1);
        }
        m_valid &= value <= a_max;
        return value;
    }

    // Counts from 1.
    int Name(std::span<const std::string_view> a_names)
    {
        // The search stops at the first name that Skip consumes, so at most one is taken.
        const auto name = std::ranges::find_if(a_names, [this](std::string_view a_name) { return Skip(a_name); });
        m_valid &= name != a_names.end();
        return static_cast<int>(name - a_names.begin()) + 1;
    }

    // "hh:mm[:ss[.fraction]]", in milliseconds.
    int64_t Clock()
    {
        int64_t time = int64_t{Number(2, 23)} * 3'600'000;
        Expect(":");
        time += int64_t{Number(2, 59)} * 60'000;
        // Allows 60 for a leap second; 23:59:60 comes out as midnight of the next day.
        if (Skip(":"))
            time += int64_t{Number(2, 60)} * 1000;
        if (Skip(".")) {
            // ".25" adds 200 and 50. After three digits the unit is 0, so further ones are
            // consumed but add nothing.
            for (int unit = 100; m_valid && AtDigit(); unit /= 10)
                time += int64_t{Number(1, 9)} * unit;
        }
        return time;
    }

    // "Z", "+hh:mm", "-hhmm" or nothing, in milliseconds ahead of UTC.
    int64_t Zone()
    {
        const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
        if (sign == 0) {
            Skip("Z");
            return 0;
        }
        const int hours = Number(2, 23);
        // The minutes may be absent: "+02" is two hours.
        const int minutes = Skip(":") || AtDigit() ? Number(2, 59) : 0;
        return int64_t{sign} * (hours * 60 + minutes) * 60'000;
    }

    std::optional<int64_t> Finish(int a_year, int a_month, int a_day, int64_t a_time) const
    {
        // Catches what the separate limits let through, such as 30 February.
        const chrono::year_month_day date = chrono::year(a_year) / a_month / a_day;
        if (!m_valid || !m_rest.empty() || !date.ok())
            return std::nullopt;
        return chrono::milliseconds(chrono::sys_days(date).time_since_epoch()).count() + a_time;
    }

private:
    std::string_view m_rest;
    bool m_valid = true;
};

std::optional<int64_t> ReadHttpDate(DateReader a_reader)
{
    // The weekday must be a known name, but is not compared with the date.
    a_reader.Name(kDays);
    a_reader.Expect(", ");
    // Each part is read in its own statement because C++ does not fix the order in which arguments
    // are evaluated.
    const int day = a_reader.Number(2, 31);
    a_reader.Expect(" ");
    const int month = a_reader.Name(kMonths);
    a_reader.Expect(" ");
    const int year = a_reader.Number(4, 9999);
    a_reader.Expect(" ");
    const int64_t time = a_reader.Clock();
    a_reader.Expect(" GMT");
    return a_reader.Finish(year, month, day, time);
}

std::optional<int64_t> ReadIsoDate(DateReader a_reader)
{
    const int year = a_reader.Number(4, 9999);
    a_reader.Expect("-");
    const int month = a_reader.Number(2, 12);
    a_reader.Expect("-");
    const int day = a_reader.Number(2, 31);
    int64_t time = 0;
    if (a_reader.Skip("T") || a_reader.Skip(" ")) {
        time = a_reader.Clock();
        // 10:00+02:00 is 08:00 UTC. The result may be negative, which Finish turns into a time on
        // the day before.
        time -= a_reader.Zone();
    }
    return a_reader.Finish(year, month, day, time);
}

} // namespace

std::string FormatTimeSpan(double a_seconds)
{
    constexpr double kLongest = 1e15;
    // NaN counts as 0, and the cap keeps infinity and huge values within the range of the cast.
    const auto total = static_cast<int64_t>(std::isnan(a_seconds) ? 0 : std::min(std::abs(a_seconds), kLongest));
    const int64_t days = total / 86'400;
    // 93784 seconds give "1.02:03:04". Above -1 there is no minus sign, as the whole seconds are
    // 0.
    return fmt::format("{}{}{:02}:{:02}:{:02}", a_seconds <= -1 ? "-" : "", days > 0 ? fmt::format("{}.", days) : "",
                       total / 3600 % 24, total / 60 % 60, total % 60);
}

std::string FormatHttpDate(int64_t a_instant)
{
    const CivilTime time(a_instant);
    return fmt::format("{}, {:02} {} {:04} {} GMT", kDays[time.weekday], time.day, kMonths[time.month - 1], time.year,
                       time.clock);
}

std::string FormatIsoDate(int64_t a_instant)
{
    const CivilTime time(a_instant);
    return fmt::format("{:04}-{:02}-{:02}T{}Z", time.year, time.month, time.day, time.clock);
}

std::optional<int64_t> ParseDate(std::string_view a_text)
{
    // An ISO date starts with a digit and an HTTP date with a weekday. Empty text takes the second
    // path and fails there.
    const DateReader reader(a_text);
    return reader.AtDigit() ? ReadIsoDate(reader) : ReadHttpDate(reader);
}

} // namespace cb
