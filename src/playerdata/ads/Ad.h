// A rewarded video on offer, and the views of it that are left in the current period, which the device counts.
#pragma once

#include "playerdata/records/RewardRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cb {

class Ad {
public:
    // Reads the views left and the end of the period from the preferences.
    void Cache();
    // Starts a period of `resetTiming` now.
    void StartPeriod();

    int32_t AdsLeftCount() const { return m_adsLeftCount; }
    void SetAdsLeftCount(int32_t a_count);

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("label", label);
        a_json("visual", visual);
        a_json("content", content);
        a_json("limitRate", limitRate);
        a_json("resetTiming", resetTiming);
    }

    std::string name; // Also its placement at the video service.
    std::string label;
    std::string visual;
    std::vector<RewardContent> content;
    int32_t limitRate = 4;       // views a period
    int64_t resetTiming = 28800; // seconds
    double resetAt = 0;          // real time

private:
    int32_t m_adsLeftCount = 0;
};

} // namespace cb
