/*
 * Keeps the views left and the end of the period in the preferences, under keys made from the ad's
 * name. The end is stored as calendar time, and Cache turns it into the game's real time, so name
 * and limitRate must be set before it runs.
 */
#include "playerdata/ads/Ad.h"

#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/storage/Storage.h"

#include <algorithm>
#include <limits>

namespace cb {
namespace {

// The end of a period is stored in ticks of 100 ns since the year 1, UTC.
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksAt1970 = 621'355'968'000'000'000;

int64_t TicksNow()
{
    return kTicksAt1970 + Time::CalendarMilliseconds() * (kTicksPerSecond / 1000);
}

} // namespace

void Ad::Cache()
{
    m_adsLeftCount = Prefs().GetInt("Ads_LeftCount_" + name, limitRate);
    // A missing or unreadable end becomes 0, which puts resetAt in the past.
    const int64_t end =
        std::max<int64_t>(ParseInteger<int64_t>(Prefs().GetString("Ads_ResetAt_" + name, "0")).value_or(0), 0);
    const int64_t wholeSecondsLeft = (end - TicksNow()) / kTicksPerSecond;
    resetAt = Time::RealSeconds() + static_cast<double>(wholeSecondsLeft);
}

void Ad::StartPeriod()
{
    // The upper bound keeps the multiplication by ticks within int64_t. The stored count of views
    // is left as it is.
    const int64_t seconds = std::clamp<int64_t>(resetTiming, 0, std::numeric_limits<int32_t>::max());
    Prefs().SetString("Ads_ResetAt_" + name, std::to_string(TicksNow() + seconds * kTicksPerSecond));
    Cache();
}

void Ad::SetAdsLeftCount(int32_t a_count)
{
    m_adsLeftCount = a_count;
    Prefs().SetInt("Ads_LeftCount_" + name, a_count);
}

} // namespace cb
