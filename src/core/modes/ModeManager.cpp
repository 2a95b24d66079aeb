/*
 * A change of mode is a task spread over several frames: the old mode exits, the new scene is
 * loaded, its panels follow one per frame, and then the new mode is entered. The mode registers
 * itself while its scene loads, and that is how the task learns whether the scene brought one. The
 * changing flag stays set throughout and makes ChangeMode refuse further requests.
 */
#include "core/modes/ModeManager.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/Root.h"
#include "core/content/AssetLoader.h"
#include "core/content/AssetRepository.h"
#include "core/panels/UIManager.h"
#include "core/startup/LoadingPanel.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Stage.h"

namespace cb {
namespace {

// A step of a change that throws is reported and the change goes on: a stuck one would refuse all the later ones.
constexpr std::string_view kBoundary = "ModeManager";

void LoadScene(const std::string& a_name)
{
    // When the bundle lacks the scene nothing is loaded, so no mode registers and Change goes on
    // to recover.
    if (const auto scene = Core::Instance().assetLoader->GetAssetFromBundle<NodeTemplate>(a_name, "scenes"))
        Stage::Current().LoadScene(*scene);
}

} // namespace

void ModeManager::Enter()
{
    if (const std::string& startMode = Core::Instance().config.startMode; !startMode.empty())
        ChangeMode(startMode);
}

void ModeManager::Manage()
{
    if (AbstractMode* mode = RunningMode())
        mode->Manage();
}

void ModeManager::FixedManage()
{
    if (AbstractMode* mode = RunningMode())
        mode->FixedManage();
}

void ModeManager::ApplicationPause(bool a_pause)
{
    if (AbstractMode* mode = RunningMode())
        mode->ApplicationPause(a_pause);
}

void ModeManager::Exit()
{
    if (AbstractMode* mode = RunningMode())
        mode->Exit();
}

AbstractState* ModeManager::CurrentState() const
{
    return m_currentMode ? m_currentMode->CurrentState() : nullptr;
}

bool ModeManager::ChangeMode(std::string_view a_modeName, std::string_view a_defaultStateOverride)
{
    targetStateOnModeChange = a_defaultStateOverride;
    if (a_defaultStateOverride == "StoryState")
        OnStoryStateRequested.Emit();
    if (m_isChanging) {
        Logger::LogError("You already changing mode !!");
        return false;
    }
    m_isChanging = true;
    // The name is copied into a string because the task outlives the caller's view.
    StartTask(*this, Change(std::string(a_modeName)));
    return true;
}

Task ModeManager::Change(std::string a_modeName)
{
    Core& core = Core::Instance();
    if (m_currentMode)
        Guarded(kBoundary, [this] { m_currentMode->Exit(); });
    // Cleared before the load, so that a mode found afterwards can only come from the new scene.
    m_currentMode.Reset();

    // Whoever asked for the change may live in the old scene, and the loading screen is to be seen first.
    core.loadingPanel->sceneLoadingProgress = 0;
    co_await NextFrame();
    Guarded(kBoundary, [&] { LoadScene(a_modeName); });
    if (!m_currentMode) {
        RecoverFromEmptyScene(a_modeName);
        co_return;
    }
    // Comes before the mode's Enter, whose first state displays these panels.
    co_await LoadPanels();

    // Emptied first, so that the cache's own references do not keep old controllers in use when
    // the unused assets are released.
    core.assetRepository->ClearMeshAnimatorControllerRepo();
    Assets().ReleaseUnused();
    Guarded(kBoundary, [this] { m_currentMode->Enter(); });
    // Cleared only after Enter, so a mode cannot ask for another change from within its own Enter.
    m_isChanging = false;
    core.root->camera_Time->SetActive(false);
}

Task ModeManager::LoadPanels()
{
    Core& core = Core::Instance();
    // A copy, because the loop below runs on over several frames.
    const std::vector<std::string> panels = m_currentMode->panelsToLoad;
    core.loadingPanel->sceneLoadingProgress = 0.5f;
    Guarded(kBoundary, [&] { core.uiManager->UnloadAllPanelsExcept(panels); });
    for (size_t done = 0; done < panels.size();) {
        Guarded(kBoundary, [&] { core.uiManager->LoadPanel(panels[done]); });
        // The panels fill the second half of the bar: with four of them it goes to 0.625, 0.75,
        // 0.875 and 1. The count also rises for a panel that failed, so the loop moves on.
        core.loadingPanel->sceneLoadingProgress = 0.5f + 0.5f * static_cast<float>(++done) / panels.size();
        co_await EndOfFrame();
    }
    co_await EndOfFrame();
}

void ModeManager::RecoverFromEmptyScene(const std::string& a_modeName)
{
    Log(ELogLevel::Exception, kBoundary, "the scene \"" + a_modeName + "\" brings no mode");
    // Must be cleared before Enter, or ChangeMode would refuse the return to the start mode.
    m_isChanging = false;
    // A start mode that itself fails is not tried again, as that would repeat without end.
    if (a_modeName != Core::Instance().config.startMode)
        Enter();
}

} // namespace cb
