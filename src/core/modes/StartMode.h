// The mode of all the menus.
#pragma once

#include "core/modes/AbstractMode.h"

namespace cb {

class StartMode : public AbstractMode {
public:
    void Enter() override;
    void Exit() override;

    // Leaves for the match mode as soon as the entity templates are ready.
    void JoinMatch();

private:
    Task PlayMusicAfterLoading();
    Task ChangeModeOnceReady();

    TaskHandle m_music;
};

} // namespace cb
