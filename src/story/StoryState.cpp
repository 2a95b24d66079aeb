#include "story/StoryState.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/startup/LoadingPanel.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "online/ApiManager.h"
#include "playerdata/TempStorage.h"
#include "playerdata/story/StoryManager.h"
#include "screens/menu/home/NavBarPanel.h"
#include "story/map/RegionsDisplayer.h"

namespace cb {

void StoryState::Describe(Type<StoryState>& a_type)
{
    a_type.Base<AbstractState>();
    a_type.Field("storyCanvas", &StoryState::storyCanvas);
    a_type.Field("regionDisplayer", &StoryState::regionDisplayer);
}

void StoryState::Enter()
{
    AbstractState::Enter();
    const Core& core = Core::Instance();
    core.audioManager->PlayOrNotAudioType(EAudioType::ui, true);
    storyCanvas->SetActive(true);
    // The map is the home tab's own screen, however it was reached.
    if (NavBarPanel* navBar = NavBarPanel::Find())
        navBar->ChangeSelectedTab(NavBarPanel::ETabState::MainMenu);
    // A fresh start opens on the current step, not on the one that an earlier run played last.
    if (!core.tempStorage->hasPlayedOnceDuringTheSession)
        core.storyManager->ForgetLastStepPlayed();
    StartTask(regionDisplayer->UpdateCurrentRegionID());
    Api().RequestAPI(EApiRequest::ClaimPendingRewards);
}

void StoryState::RegisterEvents()
{
    regionDisplayer->onRegionsInitialized.Connect(*this, [] { Core::Instance().loadingPanel->Hide(); });
}

void StoryState::UnregisterEvents()
{
    regionDisplayer->onRegionsInitialized.Disconnect(*this);
}

} // namespace cb
