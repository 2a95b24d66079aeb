/*
 * Credits a claim through TreatGains and reveals it through AddNewGains and a notification. The
 * credit comes first, and both halves need the same origin, because the reveal releases what was
 * held back under it.
 */
#include "online/answers/Claims.h"

#include "playerdata/gains/GameUtility.h"

namespace cb {

void ApplyClaim(const JsonGains& a_payload, EGainOrigin a_origin)
{
    GameUtility::TreatGains(a_payload, false, std::nullopt, a_origin);
}

void RevealClaim(const JsonGains& a_payload, EGainOrigin a_origin)
{
    if (a_payload.gains.empty())
        return;
    GameUtility::AddNewGains(a_payload.gains, a_origin);
    GameUtility::DisplayGainNotification();
}

void ApplyAndRevealClaim(const JsonGains& a_payload, EGainOrigin a_origin)
{
    ApplyClaim(a_payload, a_origin);
    RevealClaim(a_payload, a_origin);
}

} // namespace cb
