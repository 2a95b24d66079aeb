// The lobby: the state in which a match waits until the server starts it or ends it.
#pragma once

#include "core/modes/AbstractState.h"

namespace cb {

struct EventArgs;

class StartGameState : public AbstractState {
public:
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    void OnMatchUpdate(const EventArgs& a_args);
};

} // namespace cb
