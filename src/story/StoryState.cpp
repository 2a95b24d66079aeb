#include "story/StoryState.h"

#include "core/Core.h"
#include "core/startup/LoadingPanel.h"

namespace cb {

void StoryState::Enter()
{
    AbstractState::Enter();
    Core::Instance().loadingPanel->Hide();
}

} // namespace cb
