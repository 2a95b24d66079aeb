// The state of the start mode behind the navigation bar's tab of the shop.
#pragma once

#include "core/modes/AbstractState.h"

namespace cb {

class ShopTabState : public AbstractState {
public:
    void Enter() override;
};

} // namespace cb
