/*
 * Adds the debug panels and the drawing components to the type registry, in one group each.
 * DebugManager, which derives from Manager, isn't among them.
 */
#include "match/debug/DebugTypes.h"

#include "engine/scene/Type.h"
#include "match/debug/DebugLine.h"
#include "match/debug/DebugPanel.h"
#include "match/debug/DebugPath.h"
#include "match/debug/DebugTile.h"
#include "match/debug/ServerColliders.h"
#include "match/debug/TestPanel.h"
#include "match/debug/VersionPanel.h"

namespace cb {

void RegisterDebugTypes(TypeRegistry& a_types)
{
    a_types.Add<DebugPanel, VersionPanel, TestPanel>();
    a_types.Add<DebugTile, DebugPath, DebugLine, ServerColliders>();
}

} // namespace cb
