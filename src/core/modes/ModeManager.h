// Switches between the modes: the menus, the match and the test scene.
#pragma once

#include "core/Manager.h"
#include "core/modes/AbstractMode.h"
#include "engine/base/Signal.h"

namespace cb {

class ModeManager : public Manager {
public:
    // Changes to the start mode of the settings, if they name one.
    void Enter() override;

    // These reach the current mode, except during a change.
    void Manage() override;
    void FixedManage() override;
    void ApplicationPause(bool a_pause) override;
    void Exit() override;

    // Loads the scene of that name and its panels over several frames, then enters it in the given state, or in its
    // start state. False while another change runs; that one then enters the given state.
    bool ChangeMode(std::string_view a_modeName, std::string_view a_defaultStateOverride = {});
    void RegisterMode(AbstractMode& a_mode) { m_currentMode = &a_mode; }

    bool IsChanging() const { return m_isChanging; }
    AbstractMode* CurrentMode() const { return m_currentMode; }
    AbstractState* CurrentState() const;
    bool IsInMode(std::string_view a_modeName) const
    {
        return m_currentMode && m_currentMode->ModeName() == a_modeName;
    }

    // The state in which the next mode starts. Entering the mode clears it.
    std::string targetStateOnModeChange;

    // A change to the story map was asked for: the online services fetch the progression meanwhile.
    Signal<> OnStoryStateRequested;

private:
    AbstractMode* RunningMode() const { return m_isChanging ? nullptr : CurrentMode(); }
    Task Change(std::string a_modeName);
    Task LoadPanels();
    void RecoverFromEmptyScene(const std::string& a_modeName);

    Ref<AbstractMode> m_currentMode;
    bool m_isChanging = false;
};

} // namespace cb
