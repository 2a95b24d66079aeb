// The developer overlay of a match: frame rate, ping, the link's status, and the switches of the debug drawings.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class ServerObject;
class Text;

class DebugPanel : public UIPanel {
public:
    static void Describe(Type<DebugPanel>& a_type);

    void OnDisplay() override;
    // Every drawing goes off, and the server stops sending the steering data.
    void OnHide() override;

    void SwitchDebugMode();
    void SwitchDrawRangeCircles(bool a_value);
    void SwitchDrawRaycasts(bool a_value);
    void SwitchDrawSteeringForces(bool a_value);
    void SwitchPathfindingPaths(bool a_value);
    void SwitchEntityIds(bool a_value);
    void SwitchDrawColliders();
    void OnClickButtonReset();
    void OnClickColliderRequest();
    void OnClickPathfindingTilesRequest();
    void OnClickButtonMainMenu();

    // Only the game server's record counts.
    void UpdateServerStatus(ServerObject& a_server);

    Ref<Node> debugInfo;
    Ref<Text> debugTextFPS;
    Ref<Text> debugTextServerStatus;
    Ref<Text> debugTextServerPing;
};

} // namespace cb
