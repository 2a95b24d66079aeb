// The state of the start mode in which the story map shows.
#pragma once

#include "core/modes/AbstractState.h"

namespace cb {

class Canvas;
class RegionsDisplayer;

class StoryState : public AbstractState {
public:
    static void Describe(Type<StoryState>& a_type);

    void Enter() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    Ref<Canvas> storyCanvas;
    Ref<RegionsDisplayer> regionDisplayer;
};

} // namespace cb
