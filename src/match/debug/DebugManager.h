// The developer overlay's switches and counters, and the one way in which the rest of the game reaches the overlay.
#pragma once

#include "core/Manager.h"
#include "match/DeveloperViews.h"
#include "match/debug/DebugPanel.h"
#include "match/debug/DebugTile.h"
#include "match/world/WorldViews.h"

namespace cb {

class Node;

class DebugManager : public Manager, public MatchDebugView, public DebugSwitchSource {
public:
    static constexpr double kFrameRateWindow = 0.5; // seconds

    void Enter() override;
    void Manage() override;

    // The panel is taken only where the settings ask for the overlay.
    void OnMatchEntered() override;

    bool isDebugModeEnable() const { return m_isDebugModeEnable; }
    // Also shows or hides the panel's block of information.
    void SetDebugModeEnable(bool a_value);
    DebugPanel* DebugPanelRef() const { return m_debugPanelRef; }
    void SetDebugPanelRef(DebugPanel* a_panel) { m_debugPanelRef = a_panel; }
    DebugSwitches Switches() const override { return m_switches; }

    // The last round trip, in milliseconds.
    void SetPing(float a_pingPongDelta);
    // Option 0 carries the steering and raycast data, option 1 the paths.
    void RequestDebugInfo(bool a_enable, uint8_t a_infoId);
    void DrawDebug(bool a_rangeCircle, bool a_drawRaycasts, bool a_drawSteeringForce);
    void DrawDebugCircleRange(bool a_value);
    void DrawDebugRaycasts(bool a_value);
    void DrawDebugSteeringForces(bool a_value);
    void AskServerDebugInfo(bool a_drawRaycasts, bool a_drawSteeringForce);
    void DrawIds(bool a_value);

    void DrawPathfindingGrid(const stc_DebugDrawPathfindingGridResponse& a_grid) override;
    // Rows run down from the top-left offset. A message's grid stops where its tiles do, whatever size it claims.
    void DrawPathfindingTiles(int a_sizeX, int a_sizeY, float a_tileSize, Vec2 a_offset, size_t a_mostTiles = SIZE_MAX);
    // An id outside the grid that is drawn changes nothing.
    void SetPathfindingTileWeight(size_t a_tileId, uint8_t a_weight);
    void DrawPath(const stc_DebugPathfindingUpdate::PathData& a_path) override;

    Ref<Node> debugTileParent;
    std::vector<Ref<DebugTile>> debugTileList;
    Ref<Node> pathParent;

private:
    void FpsCalculationAndDraw();
    // Where the drawings go: the match's scene, or the stage when there is no match.
    Node& DrawingRoot();

    bool m_isDebugModeEnable = false;
    Ref<DebugPanel> m_debugPanelRef;
    DebugSwitches m_switches;
    int m_frameCount = 0;
    double m_timeCount = 0;
};

} // namespace cb
