// The first state of the menus: turns the device into a logged-in player, then moves on to the story map.
#pragma once

#include "core/modes/AbstractState.h"

namespace cb {

class LoginState : public AbstractState {
public:
    void Enter() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void Connect();
    void LaunchMainMenuTabStateIfPossible();
    void OnServerSelectedButton();
};

} // namespace cb
