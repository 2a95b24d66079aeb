/*
 * Runs the menus: plays their music once the loading music ends, and on JoinMatch covers the
 * screen and waits for the entity templates before asking for the match mode.
 */
#include "core/modes/StartMode.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/content/AssetRepository.h"
#include "core/modes/ModeManager.h"
#include "core/startup/LoadingMusic.h"
#include "core/startup/LoadingPanel.h"
#include "engine/input/Input.h"

namespace cb {

void StartMode::Enter()
{
    AbstractMode::Enter();
    Input::SetMultiTouch(false);
    m_music = StartTask(PlayMusicAfterLoading());
}

void StartMode::Exit()
{
    Core& core = Core::Instance();
    core.lastStartModeDuration = timeSinceEnter();
    // Stopped before the music itself: a task still waiting for the loading music would otherwise
    // start the menu music after this mode has gone.
    m_music.Stop();
    core.audioManager->Stop(EAudioType::music, true);
    core.loadingPanel->Display();
    AbstractMode::Exit();
}

void StartMode::JoinMatch()
{
    Core::Instance().loadingPanel->Display();
    StartTask(ChangeModeOnceReady());
}

Task StartMode::PlayMusicAfterLoading()
{
    const Core& core = Core::Instance();
    while (core.loadingPanel && core.loadingPanel->loadingMusic->isPlaying)
        co_await NextFrame();
    core.audioManager->PlayMusic("MainMenu");
}

Task StartMode::ChangeModeOnceReady()
{
    const Core& core = Core::Instance();
    // Checked once per frame, so templates that are already loaded cause no wait.
    while (!core.assetRepository->entitiesLoaded)
        co_await NextFrame();
    core.modeManager->ChangeMode("GameMode");
}

} // namespace cb
