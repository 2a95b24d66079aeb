// The server's messages about the connection itself.
#pragma once

#include "gamelink/protocol/Wire.h"

namespace cb {

struct stc_AuthSuccess : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 131;
    void Fields(auto&) {}
};

struct stc_AuthFailure : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 70;
    // The reason stays in this message: ServerObject::AuthentificationResult() takes a plain yes
    // or no.
    uint8_t errorId = 0;
    void Fields(auto& a_wire) { a_wire(errorId); }
};

// Does not say which ping it answers, so the round trip can be reckoned only from the sending time
// that ServerObject keeps.
struct stc_Pong : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 38;
    void Fields(auto&) {}
};

struct stc_TimeSyncResp : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 116;
    // Pairs the answer with a cts_TimeSyncReq, which matters when several are under way.
    uint16_t requestId = 0;
    uint64_t serverTime = 0; // ms
    void Fields(auto& a_wire) { a_wire(requestId, Varint(serverTime)); }
};

struct stc_Version : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 247;
    std::string version;
    void Fields(auto& a_wire) { a_wire(version); }
};

struct stc_FatalError : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 45;
    std::string error; // a text key
    void Fields(auto& a_wire) { a_wire(error); }
};

} // namespace cb
