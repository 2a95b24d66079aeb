#include "match/hud/widgets/ServerTimer.h"

#include "core/Core.h"
#include "core/utility/Tools.h"
#include "engine/ui/Text.h"
#include "gamelink/ServerManager.h"

namespace cb {

void ServerTimer::Show(Text& a_text, int64_t a_serverTime) const
{
    // Unsigned, so that absurd times from the server wrap instead of overflowing.
    const uint64_t sinceZero = static_cast<uint64_t>(a_serverTime) - static_cast<uint64_t>(zeroTime);
    a_text.SetText(Tools::Int64ToTime(static_cast<int64_t>(isCounting ? sinceZero : 0 - sinceZero), ETimeFormat::MMSS));
}

void ServerTimer::Tick(Text& a_text)
{
    if (!isPlaying)
        return;
    const int64_t now = Core::Instance().serverManager->ServerTime();
    Show(a_text, now);
    isPlaying = isCounting || now <= zeroTime;
}

} // namespace cb
