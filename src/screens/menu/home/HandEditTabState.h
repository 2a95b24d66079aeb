// The state of the start mode behind the navigation bar's tab of cards.
#pragma once

#include "core/modes/AbstractState.h"

namespace cb {

class HandEditTabState : public AbstractState {
public:
    void Enter() override;
};

} // namespace cb
