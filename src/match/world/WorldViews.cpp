/*
 * Looks the overlay up in Core on every call, so no pointer to it is kept.
 */
#include "match/world/WorldViews.h"

#include "core/Core.h"

namespace cb {

DebugSwitches CurrentDebugSwitches()
{
    const auto* overlay = Core::Instance().Find<DebugSwitchSource>(EManager::Debug);
    return overlay ? overlay->Switches() : DebugSwitches{};
}

} // namespace cb
