// What the client does with each message of a game server.
#pragma once

namespace cb {

class PacketManager;

void RegisterMatchHandlers(PacketManager& a_packets);

} // namespace cb
