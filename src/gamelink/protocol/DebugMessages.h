// The server's messages for the developer tools.
#pragma once

#include "gamelink/protocol/Wire.h"

namespace cb {

struct stc_DisplayDebugMessage : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 126;
    std::string message;
    void Fields(auto& a_wire) { a_wire(message); }
};

struct stc_CommandAnswer : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 27;
    // Wrapped in LongString, a different wire form from the bare strings of the other messages, so
    // the wrapper must stay in step with the server.
    std::string command;
    // Goes without Varint: a colour often fills its top bits, where a variable-length number saves
    // nothing.
    uint32_t color = 0;
    void Fields(auto& a_wire) { a_wire(LongString(command), color); }
};

struct stc_DebugServerTime : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 98;
    uint64_t serverTime = 0;
    // A single byte, so it wraps from 255 to 0 and cannot order ticks that lie far apart.
    uint8_t tickIndex = 0;
    void Fields(auto& a_wire) { a_wire(Varint(serverTime), tickIndex); }
};

struct stc_DebugAssociateSpawnerWithPlayer : ServerToClientInfo {
    static constexpr uint8_t kOpcode = 130;
    uint32_t spawnerId = 0;
    void Fields(auto& a_wire) { a_wire(Varint(spawnerId)); }
};

// Shapes are sorted into one list for each kind, so no type tag is needed. Any of the lists may be
// empty, and the one drawTime holds for them all.
struct stc_DebugDrawCollidersResponse : ServerToClientInfo {
    struct CircleData {
        Vec2 center{0};
        float rotation = 0;
        float radius = 0;
        void Fields(auto& a_wire) { a_wire(center, rotation, radius); }
    };

    // Has its own vertex count inside the outer list, so polygons in one message may differ in
    // length.
    struct PolygonData {
        std::vector<Vec2> vertices;
        void Fields(auto& a_wire) { a_wire(List16(vertices)); }
    };

    struct SegmentData {
        float thickness = 0;
        Vec2 firstPosition{0};
        Vec2 secondPosition{0};
        void Fields(auto& a_wire) { a_wire(thickness, firstPosition, secondPosition); }
    };

    static constexpr uint8_t kOpcode = 44;
    std::vector<CircleData> circles;
    std::vector<PolygonData> polygons;
    std::vector<SegmentData> segments;
    float drawTime = 0; // seconds
    void Fields(auto& a_wire) { a_wire(List16(circles), List16(polygons), List16(segments), drawTime); }
};

struct stc_DebugDrawPathfindingGridResponse : ServerToClientInfo {
    struct Tile {
        uint8_t weight = 0;
        void Fields(auto& a_wire) { a_wire(weight); }
    };

    static constexpr uint8_t kOpcode = 75;
    Vec2 leftTopOffset{0};
    uint16_t gridWidth = 0;
    uint16_t gridHeight = 0;
    float tileSideSize = 0;
    // The tile in column x of row y is at y * gridWidth + x: with a width of 10, column 3 of row 2
    // is tile 23. A full grid holds gridWidth * gridHeight tiles.
    std::vector<Tile> tiles; // row after row, from the top
    void Fields(auto& a_wire) { a_wire(leftTopOffset, gridWidth, gridHeight, tileSideSize, ListVar(tiles)); }
};

// The paths carry no entity id, unlike the entries of stc_DebugSteeringUpdate, so they can be
// drawn but not assigned to their walkers.
struct stc_DebugPathfindingUpdate : ServerToClientInfo {
    struct PathData {
        struct Step {
            Vec2 position{0};
            void Fields(auto& a_wire) { a_wire(position); }
        };

        std::vector<Step> path;
        void Fields(auto& a_wire) { a_wire(List8(path)); }
    };

    static constexpr uint8_t kOpcode = 186;
    std::vector<PathData> paths;
    // The outer list is a List16 and the steps of a path a List8; the two are written differently
    // and must not be swapped.
    void Fields(auto& a_wire) { a_wire(List16(paths)); }
};

struct stc_DebugSteeringUpdate : ServerToClientInfo {
    struct SteeringData {
        uint32_t entityId = 0;
        Vec2 raycastLeft{0};
        Vec2 raycastFront{0};
        Vec2 raycastRight{0};
        Vec2 steeringForce{0};
        void Fields(auto& a_wire) { a_wire(Varint(entityId), raycastLeft, raycastFront, raycastRight, steeringForce); }
    };

    static constexpr uint8_t kOpcode = 158;
    std::vector<SteeringData> steering;
    void Fields(auto& a_wire) { a_wire(ListVar(steering)); }
};

} // namespace cb
