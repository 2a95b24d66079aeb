// The server's messages for the timer, on-screen texts and the camera. Times are server milliseconds.
#pragma once

#include "gamelink/protocol/Wire.h"

namespace cb {

// Sets up the timer in a slot without giving it a time to run from; that comes with stc_StartTimer
// for the same slotId.
struct stc_CreateTimer : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 115;
    uint8_t isCounting = 0; // 1 counts up, anything else down
    uint32_t duration = 0;
    uint8_t slotId = 0;
    uint8_t styleId = 0;
    void Fields(auto& a_wire) { a_wire(isCounting, Varint(duration), slotId, styleId); }
};

struct stc_StartTimer : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 96;
    uint8_t slotId = 0;
    // A point in time and not a length, so a message that arrives late still gives the right
    // reading. A countdown of 60000 started at 100000 has its zero at 160000; for a timer that
    // counts up, the zero is its start.
    uint64_t zeroTime = 0; // when the timer reads zero
    void Fields(auto& a_wire) { a_wire(slotId, Varint(zeroTime)); }
};

struct stc_PauseTimer : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 92;
    uint8_t slotId = 0;
    // Also a point in time: the countdown above, paused at 130000, stands at 30000 however late
    // the message comes.
    uint64_t pauseTime = 0;
    void Fields(auto& a_wire) { a_wire(slotId, Varint(pauseTime)); }
};

struct stc_DeleteTimer : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 25;
    uint8_t slotId = 0;
    void Fields(auto& a_wire) { a_wire(slotId); }
};

struct stc_UpdateTimerStyle : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 148;
    uint8_t slotId = 0;
    uint8_t styleId = 0;
    // Sixteen bits and no Varint, unlike the duration of stc_CreateTimer, so it ends at 65535 ms,
    // a little over a minute.
    uint16_t duration = 0;
    void Fields(auto& a_wire) { a_wire(slotId, styleId, duration); }
};

struct stc_DisplayGameMessage : ServerToClientInfo {
    // Both id and str are on the wire whatever the type; the one that the type does not use must
    // still be read to reach the next parameter.
    struct Parameter {
        uint8_t type = 0; // 0 the text key str; id as 1 a team, 2 a player, 3 a number
        uint16_t id = 0;
        std::string str;
        void Fields(auto& a_wire) { a_wire(type, id, str); }
    };

    static constexpr uint8_t kOpcode = 234;
    std::string message; // a text key
    std::vector<Parameter> parameters;
    void Fields(auto& a_wire) { a_wire(message, List8(parameters)); }
};

struct stc_DisplayInGameMessage : ServerToClientInfo {
    // Ready text without a type, so nothing here has to be looked up as a team or a player.
    struct Parameter {
        std::string value;
        void Fields(auto& a_wire) { a_wire(value); }
    };

    static constexpr uint8_t kOpcode = 112;
    std::string message; // a text key
    uint32_t displayDuration = 0;
    uint8_t style = 0;
    std::vector<Parameter> values;
    void Fields(auto& a_wire) { a_wire(message, Varint(displayDuration), style, List8(values)); }
};

struct stc_ShakeCamera : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 80;
    // The count tells the cases apart: 0.5 and 3 shake for half a second without a source, while
    // 0.5, 3, 10, 20 place the source at (10, 20). Check the size before reading the last two.
    std::vector<float> values; // duration in seconds, force, and optionally the source's x and y
    void Fields(auto& a_wire) { a_wire(List8(values)); }
};

struct stc_RelocateCamera : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 133;
    Vec2 position{0};
    uint8_t zoomLevel = 0;
    void Fields(auto& a_wire) { a_wire(position, zoomLevel); }
};

struct stc_PlayCameraAnim : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 242;
    uint8_t cameraAnimIndex = 0;
    void Fields(auto& a_wire) { a_wire(cameraAnimIndex); }
};

struct stc_UpdateCameraAnimations : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 95;
    std::vector<uint8_t> cameraAnims;
    void Fields(auto& a_wire) { a_wire(List8(cameraAnims)); }
};

struct stc_UpdateCinematic : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 132;
    uint8_t cinematicId = 0;
    void Fields(auto& a_wire) { a_wire(cinematicId); }
};

} // namespace cb
