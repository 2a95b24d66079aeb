/*
 * A mode runs one state at a time and passes its own per-frame and pause calls on to it. Enter
 * picks the first state, ChangeState swaps states, and Exit leaves the last one. Hiding panels is
 * done here and not in the state, since only the mode knows which panels the next state shows too.
 */
#include "core/modes/AbstractMode.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/modes/ModeManager.h"
#include "core/panels/UIManager.h"
#include "engine/scene/Type.h"

#include <algorithm>

namespace cb {

void AbstractMode::Describe(Type<AbstractMode>& a_type)
{
    a_type.Field("panelsToLoad", &AbstractMode::panelsToLoad);
    a_type.Required("statesRef", &AbstractMode::statesRef);
    a_type.Field("startState", &AbstractMode::startState);
}

void AbstractMode::OnCreate()
{
    Core::Instance().modeManager->RegisterMode(*this);
}

const std::string& AbstractMode::ModeName() const
{
    return GetType().name;
}

double AbstractMode::timeSinceEnter() const
{
    return Time::RealSeconds() - m_enterAt;
}

void AbstractMode::Enter()
{
    Logger::Log("Enter mode: " + ModeName(), "Core");
    m_enterAt = Time::RealSeconds();
    RegisterEvents();
    // Forgets the state of an earlier visit, so that the first change leaves nothing and calls
    // OnModeEnter.
    m_currentState.Reset();

    // Taking the request also empties it, so it serves one entry only.
    const std::string target = std::exchange(Core::Instance().modeManager->targetStateOnModeChange, {});
    if (!target.empty())
        ChangeState(target);
    // Also reached when the requested state is unknown, since ChangeState then sets none.
    if (!m_currentState)
        ChangeState(startState->StateName());
}

void AbstractMode::Manage()
{
    if (m_currentState)
        m_currentState->Manage();
}

void AbstractMode::FixedManage()
{
    if (m_currentState)
        m_currentState->FixedManage();
}

void AbstractMode::ApplicationPause(bool a_pause)
{
    if (m_currentState)
        m_currentState->ApplicationPause(a_pause);
}

void AbstractMode::Exit()
{
    LeaveState({});
    UnregisterEvents();
    Logger::Log("Exit mode: " + ModeName(), "Core");
}

void AbstractMode::ChangeState(std::string_view a_stateName)
{
    const auto found = std::ranges::find(statesRef, a_stateName, [](const Ref<AbstractState>& a_state) {
        return std::string_view(a_state->StateName());
    });
    if (found == statesRef.end())
        return Logger::LogError("No State Found !");

    AbstractState& next = **found;
    const bool isFirst = !m_currentState;
    LeaveState(next.panelsToDisplayAtStart);
    // Set before Enter, so that code run from there already finds the new state as the current
    // one.
    m_currentState = &next;
    next.Enter();
    if (isFirst)
        next.OnModeEnter();
}

void AbstractMode::LeaveState(const std::vector<std::string>& a_keptPanels)
{
    AbstractState* state = m_currentState;
    if (!state)
        return;
    // Going from a state with panels A and B to one with B and C hides only A; the Enter of the
    // next state then displays B and C.
    for (const std::string& panel : state->panelsToDisplayAtStart) {
        if (std::ranges::find(a_keptPanels, panel) == a_keptPanels.end())
            Core::Instance().uiManager->HidePanel(panel);
    }
    state->Exit();
}

} // namespace cb
