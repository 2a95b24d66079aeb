/*
 * Wraps the packet manager in one handler table and hands it to each group of handlers in turn to
 * fill.
 */
#include "match/handlers/MatchHandlers.h"

#include "match/handlers/HandlerTable.h"

namespace cb {

void RegisterMatchHandlers(PacketManager& a_packets)
{
    HandlerTable table(a_packets);
    AddFlowHandlers(table);
    AddMatchDataHandler(table);
    AddPlayerHandlers(table);
    AddEntityHandlers(table);
    AddEffectHandlers(table);
    AddDisplayHandlers(table);
    AddDebugHandlers(table);
}

} // namespace cb
