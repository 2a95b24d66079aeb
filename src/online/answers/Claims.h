// The two moves by which every claimed reward reaches the player.
#pragma once

#include "playerdata/records/RewardRecords.h"

namespace cb {

// Credits the gains, and holds their currencies back until they are revealed under that origin.
void ApplyClaim(const JsonGains& a_payload, EGainOrigin a_origin);

// Has them revealed, when there are any.
void RevealClaim(const JsonGains& a_payload, EGainOrigin a_origin);

void ApplyAndRevealClaim(const JsonGains& a_payload, EGainOrigin a_origin);

} // namespace cb
