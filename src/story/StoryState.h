// The state of the start mode in which the story map shows.
#pragma once

#include "core/modes/AbstractState.h"

namespace cb {

class StoryState : public AbstractState {
public:
    void Enter() override;
};

} // namespace cb
