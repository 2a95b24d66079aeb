// The state of the start mode behind the navigation bar's clan tab.
#pragma once

#include "core/modes/AbstractState.h"

namespace cb {

class ClanTabState : public AbstractState {
public:
    void Enter() override;
};

} // namespace cb
