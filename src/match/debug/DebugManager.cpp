/*
 * Keeps the debug switches, measures the frame rate and draws the server's pathfinding data. Enter
 * publishes this manager in Core, Manage counts frames, and OnMatchEntered picks up the panel that
 * shows frame rate and ping; without a panel those texts are skipped, while switches and drawings
 * still work. The three drawing switches all pass through DrawDebug, which stores them, hands them
 * to the units and tells the server whether its data is wanted. The grid and the path each hang
 * under a holder node of their own, destroyed before the next drawing.
 */
#include "match/debug/DebugManager.h"

#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "core/panels/UIManager.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Text.h"
#include "gamelink/PacketManager.h"
#include "gamelink/ServerManager.h"
#include "gamelink/protocol/ClientMessages.h"
#include "match/GameMode.h"
#include "match/debug/DebugPanel.h"
#include "match/debug/DebugPath.h"
#include "match/debug/DebugTile.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/entities/Unit.h"

#include <cmath>

namespace cb {

namespace {

constexpr float kTileDepth = -9;

// Hue, saturation and value from 0 to 1.
Color FromHsv(float a_hue, float a_saturation, float a_value)
{
    // Splits the colour circle into six sectors; a hue of 1 wraps back to 0. Hue 0.25 at full
    // saturation and value gives h 1.5, c 1, x 0.5 and sector 1, so the colour is (0.5, 1, 0).
    const float h = std::fmod(a_hue, 1.0f) * 6;
    const float c = a_value * a_saturation;
    const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    const float m = a_value - c;
    const int sector = static_cast<int>(h);
    const float r[] = {c, x, 0, 0, x, c};
    const float g[] = {x, c, c, x, 0, 0};
    const float b[] = {0, 0, x, c, c, x};
    // A negative hue would give a negative sector; the clamp keeps the index inside the six
    // entries.
    const size_t i = static_cast<size_t>(std::clamp(sector, 0, 5));
    return {r[i] + m, g[i] + m, b[i] + m, 1};
}

} // namespace

void DebugManager::Enter()
{
    Core& core = Core::Instance();
    core.debugManager = this;
    // The ping is connected only if the server manager exists by now.
    if (core.serverManager)
        core.serverManager->OnPingMeasured.Connect(*this, [this](float a_ping) { SetPing(a_ping); });
}

void DebugManager::Manage()
{
    FpsCalculationAndDraw();
}

void DebugManager::OnMatchEntered()
{
    const Core& core = Core::Instance();
    // The reference is dropped before the mode goes off, so SetDebugModeEnable only resets the
    // flag and doesn't touch the panel of an earlier match.
    m_debugPanelRef = nullptr;
    SetDebugModeEnable(false);
    if (!core.config.developerOverlay)
        return;
    m_debugPanelRef = core.uiManager->FindPanel<DebugPanel>("DebugPanel");
    core.uiManager->DisplayPanel("DebugPanel");
    core.uiManager->DisplayPanel("VersionPanel");
}

void DebugManager::SetDebugModeEnable(bool a_value)
{
    m_isDebugModeEnable = a_value;
    if (m_debugPanelRef && m_debugPanelRef->debugInfo)
        m_debugPanelRef->debugInfo->SetActive(a_value);
}

void DebugManager::FpsCalculationAndDraw()
{
    m_timeCount += Time::Delta(ETimeBase::Real);
    ++m_frameCount;
    if (m_timeCount < kFrameRateWindow)
        return;
    // The time is at least one window here, so the divisor can't be zero. 31 frames in 0.5 seconds
    // show as 62 fps.
    const double fps = m_frameCount / m_timeCount;
    // The counters restart even without a panel, so a panel that comes later doesn't start with an
    // average over a long past.
    m_frameCount = 0;
    m_timeCount = 0;
    if (m_debugPanelRef)
        m_debugPanelRef->debugTextFPS->SetLiteral(Format("{0} fps", std::lround(fps)));
}

void DebugManager::SetPing(float a_pingPongDelta)
{
    if (m_debugPanelRef)
        m_debugPanelRef->debugTextServerPing->SetLiteral(Format("{0} ms", std::lround(a_pingPongDelta)));
}

void DebugManager::RequestDebugInfo(bool a_enable, uint8_t a_infoId)
{
    Core::Instance().packetManager->SendClientToServerInfo(
        EServerType::Game, cts_PlayerOption{.enable = static_cast<uint8_t>(a_enable ? 1 : 0), .optionIndex = a_infoId});
}

// Takes all three switches at once; the methods that change a single one pass the stored values of
// the other two.
void DebugManager::DrawDebug(bool a_rangeCircle, bool a_drawRaycasts, bool a_drawSteeringForce)
{
    m_switches.drawRangeCircles = a_rangeCircle;
    m_switches.drawRaycasts = a_drawRaycasts;
    m_switches.drawSteeringForce = a_drawSteeringForce;
    // The entities are asked for only during a match. Outside one, the switches are still stored
    // and the server is still told.
    if (GameMode::Current()) {
        for (const Ref<Entity>& entity : Entities().GetEntityListByType(EEntityType::Unit)) {
            if (auto* unit = dynamic_cast<Unit*>(entity.Get()))
                unit->EnableDebug(a_rangeCircle, a_drawRaycasts, a_drawSteeringForce);
        }
    }
    // Raycasts and steering share one option, so turning off raycasts while steering is on still
    // sends an enable. Range circles don't count towards it.
    RequestDebugInfo(a_drawRaycasts || a_drawSteeringForce, 0);
}

void DebugManager::DrawDebugCircleRange(bool a_value)
{
    DrawDebug(a_value, m_switches.drawRaycasts, m_switches.drawSteeringForce);
}

void DebugManager::DrawDebugRaycasts(bool a_value)
{
    DrawDebug(m_switches.drawRangeCircles, a_value, m_switches.drawSteeringForce);
}

void DebugManager::DrawDebugSteeringForces(bool a_value)
{
    DrawDebug(m_switches.drawRangeCircles, m_switches.drawRaycasts, a_value);
}

// Sends only the request: the stored switches and the units stay as they are.
void DebugManager::AskServerDebugInfo(bool a_drawRaycasts, bool a_drawSteeringForce)
{
    RequestDebugInfo(a_drawRaycasts || a_drawSteeringForce, 0);
}

void DebugManager::DrawIds(bool a_value)
{
    m_switches.drawIds = a_value;
    if (!GameMode::Current())
        return;
    // Entity 42 gets the text 42, and switching off replaces it with an empty text. Entities that
    // appear later aren't reached by this loop.
    for (const Ref<Entity>& entity : Entities().GetAllEntitiesWithId())
        entity->SetDebugId(a_value ? std::to_string(entity->Id()) : std::string());
}

Node& DebugManager::DrawingRoot()
{
    if (GameMode* mode = GameMode::Current())
        return mode->GetNode();
    return Stage::Current().Root();
}

void DebugManager::DrawPathfindingGrid(const stc_DebugDrawPathfindingGridResponse& a_grid)
{
    // The tile count limits the drawing: a message that claims 100 by 100 but carries 50 tiles
    // draws 50.
    DrawPathfindingTiles(a_grid.gridWidth, a_grid.gridHeight, a_grid.tileSideSize, a_grid.leftTopOffset,
                         a_grid.tiles.size());
    // Tiles are created row by row, so an index in the message is also the index in debugTileList.
    for (size_t id = 0; id < a_grid.tiles.size(); ++id)
        SetPathfindingTileWeight(id, a_grid.tiles[id].weight);
}

void DebugManager::DrawPathfindingTiles(int a_sizeX, int a_sizeY, float a_tileSize, Vec2 a_offset, size_t a_mostTiles)
{
    if (debugTileParent)
        debugTileParent->Destroy();
    // Emptied together with the old holder, so that ids refer only to the grid being drawn now.
    debugTileList.clear();
    Node& holder = DrawingRoot().CreateChild("DebugTiles");
    debugTileParent = &holder;

    const auto tile = Core::Instance().assetLoader->GetAsset<NodeTemplate>("DebugTile");
    // Both loops test the count: the inner test ends a row midway, the outer one keeps further
    // rows from starting.
    for (int i = 0; i < a_sizeY && debugTileList.size() < a_mostTiles; ++i) {
        for (int j = 0; j < a_sizeX && debugTileList.size() < a_mostTiles; ++j) {
            auto& item = tile->Instantiate<DebugTile>(&holder);
            Node& node = item.GetNode();
            // The position is the tile's centre. With offset (0, 0) and size 2, column 1 of row 0
            // lies at (3, -1).
            node.SetPosition(
                {a_offset.x + j * a_tileSize + a_tileSize / 2, a_offset.y - i * a_tileSize - a_tileSize / 2});
            node.SetZ(kTileDepth);
            node.SetUniformScale(a_tileSize);
            // The number is the tile's id for SetPathfindingTileWeight: in a grid 10 wide, column
            // 3 of row 2 is tile 23.
            node.SetName(Format("Tile #{0} ({1},{2})", i * a_sizeX + j, j, i));
            // Gives the tile a colour until its own weight is set.
            item.SetWeight(1);
            debugTileList.push_back(&item);
        }
    }
}

void DebugManager::SetPathfindingTileWeight(size_t a_tileId, uint8_t a_weight)
{
    if (a_tileId < debugTileList.size() && debugTileList[a_tileId])
        debugTileList[a_tileId]->SetWeight(a_weight);
}

void DebugManager::DrawPath(const stc_DebugPathfindingUpdate::PathData& a_path)
{
    // One path is shown at a time, so the holder of the earlier one goes first.
    if (pathParent)
        pathParent->Destroy();
    Node& holder = DrawingRoot().CreateChild("DebugPathHolder");
    pathParent = &holder;

    auto& path = Core::Instance().assetLoader->GetAsset<NodeTemplate>("DebugPath")->Instantiate<DebugPath>(&holder);
    path.SetColor(FromHsv(Random::Range(0, 1), Random::Range(0, 1), Random::Range(0, 1)));
    // Drops any points that the template brings, so that the line starts at the path's first step.
    path.line->points.clear();
    for (const auto& step : a_path.path)
        path.line->points.push_back(step.position);
}

} // namespace cb
