/*
 * Enter and Exit frame the time a state is current, and an override must call them to keep the
 * events and panels working. Exit hides nothing, because the mode has already hidden the panels
 * that the next state does not share.
 */
#include "core/modes/AbstractState.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/modes/ModeManager.h"
#include "core/panels/UIManager.h"
#include "engine/scene/Type.h"

namespace cb {

void AbstractState::Describe(Type<AbstractState>& a_type)
{
    a_type.Field("panelsToDisplayAtStart", &AbstractState::panelsToDisplayAtStart);
}

const std::string& AbstractState::StateName() const
{
    return GetType().name;
}

AbstractMode* AbstractState::CurrentMode() const
{
    return Core::Instance().modeManager->CurrentMode();
}

void AbstractState::Enter()
{
    Logger::Log("Enter State: " + StateName(), "Core");
    // Registered before the panels are displayed, so that events raised by their display are
    // heard.
    RegisterEvents();
    for (const std::string& panel : panelsToDisplayAtStart)
        Core::Instance().uiManager->DisplayPanel(panel);
}

void AbstractState::Exit()
{
    UnregisterEvents();
    Logger::Log("Exit State: " + StateName(), "Core");
}

} // namespace cb
