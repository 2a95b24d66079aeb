// The messages that only a developer asks for.
#include "core/Core.h"
#include "core/Logger.h"
#include "core/popups/MessageManager.h"
#include "engine/base/Format.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Type.h"
#include "gamelink/ServerManager.h"
#include "match/DeveloperViews.h"
#include "match/debug/ServerColliders.h"
#include "match/handlers/HandlerTable.h"
#include "match/players/PlayerManager.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/entities/Unit.h"

namespace cb {

namespace {

// Null when no debug view is found under that manager, in which case the drawing messages are
// dropped.
MatchDebugView* FindOverlay()
{
    return Core::Instance().Find<MatchDebugView>(EManager::Debug);
}

LineRenderer& AddOutline(Node& a_root, const std::string& a_kind, std::vector<Vec2> a_points, Color a_color,
                         float a_width = 0.1f)
{
    // The number is the count of children before this one, across all kinds: after Circle_0 and
    // Circle_1 the first polygon is Polygon_2.
    auto& line = a_root.CreateChild(a_kind + "_" + std::to_string(a_root.ChildCount())).Add<LineRenderer>();
    line.points = std::move(a_points);
    line.isInWorldSpace = true;
    // Three points or more close into an outline; a segment with its two points stays an open
    // line.
    line.loops = line.points.size() > 2;
    line.startWidth = line.endWidth = a_width;
    line.SetColor(a_color);
    line.sortingLayer = ESortingLayer::EntityHigh;
    return line;
}

std::vector<Vec2> PointsOf(const stc_DebugDrawCollidersResponse::CircleData& a_circle)
{
    std::vector<Vec2> points;
    // Steps of 30 degrees give 12 points, from 0 to 330. The point at 360 is left out because the
    // line loops back to the first.
    for (int degrees = 0; degrees < 360; degrees += 30)
        points.push_back(a_circle.center + Direction(static_cast<float>(degrees)) * a_circle.radius);
    return points;
}

void stc_DisplayDebugMessage_Action(const stc_DisplayDebugMessage& a_message)
{
    Logger::Log(a_message.message, "stc_DisplayDebugMessage_Action");
    Core::Instance().messageManager->DisplayMessage(a_message.message, 3,
                                                    MessageManager::EMessageStyle::Game_MiddleCenter);
}

void stc_CommandAnswer_Action(const stc_CommandAnswer& a_message)
{
    Logger::LogWarning(Format("Command: '{0}' / Color: '{1}'", a_message.command, a_message.color));
}

void stc_DebugServerTime_Action(const stc_DebugServerTime& a_message)
{
    const int64_t time = Core::Instance().serverManager->GetServerTimeFromTick(a_message.tickIndex);
    // Puts the time worked out here from the tick beside the one the server sent, so that the two
    // can be compared.
    Logger::Log(Format("Time from tick {0}: {1} ({2})", a_message.tickIndex, time, a_message.serverTime));
}

void stc_DebugAssociateSpawnerWithPlayer_Action(const stc_DebugAssociateSpawnerWithPlayer& a_message)
{
    Core::Instance().playerManager->baseEntityId = a_message.spawnerId;
}

void stc_DebugDrawCollidersResponse_Action(const stc_DebugDrawCollidersResponse& a_message)
{
    // Each response gets a root of its own, so a second one adds to the outlines on screen and
    // does not replace them.
    Node& root = GameMode::Current()->GetNode().CreateChild("TempServerColliders");
    // The overlay's switch hides and shows them again while they last.
    auto& outlines = root.Add<ServerColliders>();
    for (const auto& circle : a_message.circles)
        outlines.drawColliders.push_back(&AddOutline(root, "Circle", PointsOf(circle), {0, 0, 1, 1}));
    for (const auto& polygon : a_message.polygons) {
        // A polygon without vertices gets no line, so the list holds no empty outlines.
        if (!polygon.vertices.empty())
            outlines.drawColliders.push_back(&AddOutline(root, "Polygon", polygon.vertices, {1, 0, 0, 1}));
    }
    // Segments take their width from the message, where circles and polygons use the default of
    // 0.1.
    for (const auto& segment : a_message.segments)
        outlines.drawColliders.push_back(&AddOutline(root, "Segment", {segment.firstPosition, segment.secondPosition},
                                                     {0, 1, 0, 1}, segment.thickness));
    // The lines are children of this root and the list is its component, so destroying the one
    // node after the draw time removes them together.
    CallLater(a_message.drawTime, {root, &Node::Destroy});
}

void stc_DebugDrawPathfindingGridResponse_Action(const stc_DebugDrawPathfindingGridResponse& a_message)
{
    if (MatchDebugView* overlay = FindOverlay())
        overlay->DrawPathfindingGrid(a_message);
}

void stc_DebugPathfindingUpdate_Action(const stc_DebugPathfindingUpdate& a_message)
{
    // Only the last path of the update is drawn. The test for an empty list must stay, since
    // back() on an empty vector is undefined.
    if (MatchDebugView* overlay = FindOverlay(); overlay && !a_message.paths.empty())
        overlay->DrawPath(a_message.paths.back());
}

void stc_DebugSteeringUpdate_Action(const stc_DebugSteeringUpdate& a_message)
{
    for (const auto& item : a_message.steering) {
        // The cast gives null both for an id with no entity and for an entity that is not a Unit,
        // so such items are skipped and the rest still handled.
        if (auto* unit = dynamic_cast<Unit*>(Entities().GetEntityWithId(item.entityId))) {
            unit->UpdateRaycastLines(item.raycastFront, item.raycastLeft, item.raycastRight);
            unit->UpdateSteeringLine(item.steeringForce);
        }
    }
}

} // namespace

// The handlers have internal linkage, so this is where they leave the file: a new one has no
// effect until it is added here.
void AddDebugHandlers(HandlerTable& a_table)
{
    a_table.AtOnce(stc_DisplayDebugMessage_Action);
    a_table.AtOnce(stc_CommandAnswer_Action);
    a_table.AtOnce(stc_DebugServerTime_Action);
    a_table.AtOnce(stc_DebugAssociateSpawnerWithPlayer_Action);
    a_table.AtOnce(stc_DebugDrawCollidersResponse_Action);
    a_table.AtOnce(stc_DebugDrawPathfindingGridResponse_Action);
    a_table.AtOnce(stc_DebugPathfindingUpdate_Action);
    a_table.AtOnce(stc_DebugSteeringUpdate_Action);
}

} // namespace cb
