// A service that collects named events about how the game is played.
#pragma once

#include "engine/base/Value.h"

#include <string>
#include <utility>
#include <vector>

namespace cb {

class Analytics {
public:
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~Analytics() = default;

    virtual void Report(const std::string& a_event, const Parameters& a_parameters) = 0;
    // Sends the events that the service has buffered.
    virtual void Flush() = 0;

    // The events that such services know by heart.
    void LevelStart(const std::string& a_level, Parameters a_parameters);
    void LevelComplete(const std::string& a_level, Parameters a_parameters);
    void ScreenVisit(const std::string& a_screen);
    void PremiumStoreItemClick(const std::string& a_itemId, const std::string& a_itemName);
};

} // namespace cb
