// The state of the start mode behind the navigation bar's home tab.
#pragma once

#include "core/modes/AbstractState.h"

namespace cb {

class MainMenuTabState : public AbstractState {
public:
    void Enter() override;
};

} // namespace cb
