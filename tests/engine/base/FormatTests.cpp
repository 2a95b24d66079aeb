/*
 * Runs tables of values and texts through the formatting, parsing and date functions. The failure
 * message names the pattern or text of the row. Refusal takes two forms: Format throws
 * FormatError, while the parsers return an empty result.
 */
#include "engine/base/Dates.h"
#include "engine/base/Format.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

TEST(Format, WritesNumbersByPattern)
{
    // Halves round away from zero, and a result of zero loses its minus. Rounding follows the
    // shortest decimal text, not the stored binary value: 2.675 is stored slightly below that, yet
    // gives 2.68.
    const struct {
        FormatArg value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {7, "00", "07"},
        {123, "00", "123"},
        {-7, "000", "-007"},
        {0, "", "0"},
        {0.5, "0", "1"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.2, "0", "0"},
        {2.675, "0.00", "2.68"},
        {1.005f, "0.00", "1.01"},
        {999.999, "0.00", "1000.00"},
        {25.6, "###.##", "25.6"},
        {0.4, "###.##", ".4"},
        {0.0, "###.##", ""},
        {100.0, "###.##", "100"},
        {1234567, "N0", "1,234,567"},
        {12345.6f, "n1", "12,345.6"},
        {1234, "#,##0 m", "1,234 m"},
        {0.1f, "", "0.1"},
        {1.0f / 3, "", "0.3333333"},
        {5, "D3", "005"},
        {255, "X4", "00FF"},
        {INT64_MIN, "", "-9223372036854775808"},
        {"text", "00", "text"},
    };
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(FormatValue(value, pattern), text) << pattern;
    // The decimal sign comes first, then the group separator.
    EXPECT_EQ(FormatValue(1234.5, "N1", {",", " "}), "1 234,5");
}

TEST(Format, FillsPlaceholdersAndRefusesMalformedTexts)
{
    // Doubled braces stand for one. Width 3 pads on the left, -3 on the right.
    EXPECT_EQ(Format("{1}{{{0:00}}}{1,3}|{1,-3}|", uint8_t{4}, "a"), "a{04}  a|a  |");
    // Inserted text is not searched for placeholders again.
    EXPECT_EQ(Format("{0}", "{1}"), "{1}");
    for (const char* text : {"{1}", "{", "}", "{}", "{a}", "{-1}", "{0,99999999}", "{0:?}"})
        EXPECT_THROW(Format(text, 1), FormatError) << text;
}

TEST(Format, ParsesWholeNumbersOnly)
{
    EXPECT_EQ(ParseInteger<int>(" +12 "), 12);
    EXPECT_EQ(ParseReal("-1,234.5"), -1234.5);
    // 256 and -1 do not fit a uint8_t and are refused, not wrapped.
    for (const char* text : {"", "256", "-1", "1.0", "1a"})
        EXPECT_FALSE(ParseInteger<uint8_t>(text)) << text;
    for (const char* text : {"", "nan", "inf", "1e3", "abc"})
        EXPECT_FALSE(ParseReal(text)) << text;
}

TEST(Dates, WritesTimeSpans)
{
    // Fractions are cut towards zero, so -0.9 loses its sign as well. 90061 seconds are one day,
    // one hour, one minute and one second.
    EXPECT_EQ(FormatTimeSpan(90.9), "00:01:30");
    EXPECT_EQ(FormatTimeSpan(-0.9), "00:00:00");
    EXPECT_EQ(FormatTimeSpan(-90061), "-1.01:01:01");
}

TEST(Dates, ReadsAndWritesBothForms)
{
    constexpr int64_t kInstant = 784'111'777'000;
    EXPECT_EQ(FormatHttpDate(kInstant), "Sun, 06 Nov 1994 08:49:37 GMT");
    EXPECT_EQ(FormatIsoDate(kInstant), "1994-11-06T08:49:37Z");
    // An offset is subtracted to reach UTC: 10:19:37 at +01:30 and 03:49:37 at -0500 are both
    // 08:49:37.
    for (const char* text : {"Sun, 06 Nov 1994 08:49:37 GMT", "1994-11-06T08:49:37Z", "1994-11-06 08:49:37",
                             "1994-11-06T10:19:37+01:30", "1994-11-06T03:49:37.000000-0500"})
        EXPECT_EQ(ParseDate(text), kInstant) << text;
    EXPECT_EQ(ParseDate("1994-11-06T08:49:37.25Z"), kInstant + 250);
    for (const char* text :
         {"", "soon", "1994-02-30T00:00:00Z", "1994-11-06T25:00:00Z", "Sun, 06 Nov 1994", "1994-11-06x"})
        EXPECT_FALSE(ParseDate(text)) << text;
}

} // namespace
} // namespace cb
