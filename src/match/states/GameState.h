// The state in which a match is played or watched. It decides when the controls show, and what a tap on the map means.
#pragma once

#include "core/modes/AbstractState.h"
#include "engine/base/Math.h"
#include "match/world/entities/EntityWatch.h"

namespace cb {

class CameraManager;
class HUDPanel;
struct EventArgs;
struct PointerEvent;

class GameState : public AbstractState {
public:
    static void Describe(Type<GameState>& a_type);

    void Enter() override;
    void Manage() override;
    void Exit() override;
    void ApplicationPause(bool a_pause) override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void DisplayStratMap(bool a_value);

    // The bubble that asks whether the player's units should attack an entity.
    void OnEntityClickedSelected(Entity& a_selectedEntity);
    void OnEntityClickedValidate();
    void OnEntityClickedCancel();

    Ref<CameraManager> cameraMgr;

private:
    void RefreshControls();
    void OnMapStratButton();
    void OnPlayerOptionReceive(const EventArgs& a_args);
    void OnPointerUp(const PointerEvent& a_event);
    void OnPinch(float a_value);

    Ref<HUDPanel> m_hudPanel;
    bool m_displayMapStrat = false;
    bool m_hasSpectatorOption = false;
    EntityWatch m_clickedEntity;
};

} // namespace cb
