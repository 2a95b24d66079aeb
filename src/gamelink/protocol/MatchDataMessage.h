// The description of a match, which comes before any message about its players or its world.
#pragma once

#include "gamelink/protocol/ProtocolEnums.h"
#include "gamelink/protocol/Wire.h"

namespace cb {

struct stc_MatchData : ServerToClientInfo {
    struct CameraArea {
        Vec2 position{0};
        uint32_t width = 0;
        uint32_t height = 0;
        std::vector<float> zoomLevels;
        // An index into zoomLevels, so it must be below the size of that list; an empty list
        // leaves it nothing to point at.
        uint8_t defaultZoomIndex = 0;
        // With position at (100, 50), a centre of (20, 10) means (120, 60) on the map.
        Vec2 defaultCameraCenter{0}; // relative to position
        bool horizontalRestriction = false;
        bool verticalRestriction = false;
        bool zoomRestriction = false;
        uint8_t leftCameraArea = 0;
        uint8_t rightCameraArea = 0;
        uint8_t topCameraArea = 0;
        uint8_t bottomCameraArea = 0;
        ECameraMode cameraMode{};
        void Fields(auto& a_wire)
        {
            a_wire(position, Varint(width), Varint(height), List8(zoomLevels), defaultZoomIndex, defaultCameraCenter,
                   horizontalRestriction, verticalRestriction, zoomRestriction, leftCameraArea, rightCameraArea,
                   topCameraArea, bottomCameraArea, cameraMode);
        }
    };

    struct BorderedArea {
        Vec2 center{0};
        float width = 0;
        float height = 0;
        void Fields(auto& a_wire) { a_wire(center, width, height); }
    };

    struct PlayerData {
        // Text here, whereas the guid of the message itself is 16 raw bytes.
        std::string guid;
        std::string nickname;
        uint32_t xp = 0;
        void Fields(auto& a_wire) { a_wire(guid, nickname, Varint(xp)); }
    };

    // Neither a team nor its players carry a numeric id; what is sent is their names, guids and
    // order in the lists.
    struct TeamData {
        std::string name;
        std::vector<PlayerData> players;
        void Fields(auto& a_wire) { a_wire(name, List8(players)); }
    };

    // One area may combine circles, rectangles and polygons. They are kept in a list for each
    // shape, so no type tag is sent and any list may be empty.
    struct ActionAreaData {
        struct CircleAreaData {
            Vec2 center{0};
            float radius = 0;
            void Fields(auto& a_wire) { a_wire(center, radius); }
        };

        struct RectangleAreaData {
            Vec2 center{0};
            float width = 0;
            float height = 0;
            void Fields(auto& a_wire) { a_wire(center, width, height); }
        };

        struct PolygonAreaData {
            std::vector<Vec2> points;
            void Fields(auto& a_wire) { a_wire(List8(points)); }
        };

        uint32_t actionAreaId = 0;
        Vec2 position{0};
        float ghostOrientation = 0;
        ESpawnFlag flags{};
        uint8_t teamColorIndex = 0;
        std::vector<CircleAreaData> circleAreaDataList;
        std::vector<RectangleAreaData> rectangleAreaDataList;
        std::vector<PolygonAreaData> polygonAreaDataList;
        void Fields(auto& a_wire)
        {
            a_wire(Varint(actionAreaId), position, ghostOrientation, flags, teamColorIndex, List8(circleAreaDataList),
                   List8(rectangleAreaDataList), List8(polygonAreaDataList));
        }
    };

    struct Collider {
        Vec2 offset{0};
        // No tag tells the shape; the count does. One value is a radius and three are a box, while
        // a polygon takes one for the angle and two for each vertex, so a triangle has seven. A
        // polygon of three or more vertices can thus never be mistaken for a box.
        std::vector<float> data; // a radius; an angle, width and height; or an angle and vertices
        void Fields(auto& a_wire) { a_wire(offset, List8(data)); }
    };

    // Groups several shapes into one collider, while staticColliders below lists its shapes
    // directly.
    struct ColliderData {
        std::vector<Collider> shapes;
        void Fields(auto& a_wire) { a_wire(List8(shapes)); }
    };

    struct WidgetsInit {
        bool attackButton = false;
        bool defenseButton = false;
        bool waves = false;
        uint8_t scoreType = 0; // 0 shows the tier gauge with its fill
        void Fields(auto& a_wire) { a_wire(attackButton, defenseButton, waves, scoreType); }
    };

    // Wraps a single string, so that the list elements have a Fields of their own like the other
    // structs; on the wire it adds a string and nothing more.
    struct NameData {
        std::string name;
        void Fields(auto& a_wire) { a_wire(name); }
    };

    struct BoosterData {
        std::string booster;
        void Fields(auto& a_wire) { a_wire(booster); }
    };

    static constexpr uint8_t kOpcode = 93;
    int32_t initialScore = 0;
    uint8_t teamId = 0;
    std::array<uint8_t, 16> guid{};
    // A value of 1500 is 1.5 a second, and the sixteen bits end at 65.535.
    uint16_t baseIncomeRegeneration = 0; // thousandths a second
    // Also tells how soon the one-byte tickIndex of the entity messages repeats: at 50 ms a tick,
    // 256 ticks last 12.8 seconds.
    uint16_t tickDuration = 0;           // ms
    uint32_t mapWidth = 0;
    uint32_t mapHeight = 0;
    uint8_t mapLayer = 0;
    std::vector<CameraArea> cameraAreas;
    std::vector<BorderedArea> borderedAreas;
    uint16_t visibilityTileSize = 0;
    uint16_t visibilityGridWidth = 0;
    uint16_t visibilityGridHeight = 0;
    Vec2 visibilityGridOffset{0};
    std::string gamemode;
    uint16_t scoreUnit = 0;
    std::string mapTemplateName;
    std::string match;
    std::vector<TeamData> teams;
    std::vector<ActionAreaData> actionAreas;
    std::vector<Collider> staticColliders;
    EGameTypeFlags gameTypeFlags{};
    WidgetsInit widgetsInitOptions;
    // The one List16 among the lists of this message; visualId in the entity messages is likewise
    // 16 bits wide.
    std::vector<NameData> visualIds;
    std::vector<ColliderData> colliderDataList;
    bool hasLobby = false;
    bool displayStats = false;
    bool displayRewards = false;
    std::vector<BoosterData> enabledBoosters;
    void Fields(auto& a_wire)
    {
        // Every Varint in this message wraps an unsigned field; initialScore is signed and goes
        // bare. The nested structs bring their own Fields, so a change in one of them alters this
        // layout as much as a change here.
        a_wire(initialScore, teamId, guid, baseIncomeRegeneration, tickDuration, Varint(mapWidth), Varint(mapHeight),
               mapLayer, List8(cameraAreas), List8(borderedAreas), visibilityTileSize, visibilityGridWidth,
               visibilityGridHeight, visibilityGridOffset, gamemode, scoreUnit, mapTemplateName, match, List8(teams),
               List8(actionAreas), List8(staticColliders), gameTypeFlags, widgetsInitOptions, List16(visualIds),
               List8(colliderDataList), hasLobby, displayStats, displayRewards, List8(enabledBoosters));
    }
};

} // namespace cb
