// The state of the results, from which a player who is out can go back to watch the rest of the match.
#pragma once

#include "core/modes/AbstractState.h"

namespace cb {

class EndGameState : public AbstractState {
public:
    void Enter() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void GoToSpectator();
};

} // namespace cb
