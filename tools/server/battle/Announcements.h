// The texts that a battle floats over the field.
#pragma once

#include "gamelink/protocol/DisplayMessages.h"

namespace cb::server {

// Shown near the top of the screen, where it hides no fighting.
inline stc_DisplayInGameMessage Announcement(std::string a_key,
                                             std::vector<stc_DisplayInGameMessage::Parameter> a_values = {},
                                             uint32_t a_duration = 3000)
{
    constexpr uint8_t topCenter = 1;
    return {{}, std::move(a_key), a_duration, topCenter, std::move(a_values)};
}

} // namespace cb::server
