/*
 * Starts each step of a list once the clock has reached its startTiming, and keeps the tasks until
 * they end. PlayCinematic sets the list and the clock; Manage advances the clock, turns due steps
 * into tasks and falls idle when both lists are empty. StopCinematic empties both lists and leaves
 * it to the next Manage to reset the playing state.
 */
#include "match/world/camera/CinematicManager.h"

#include "core/Core.h"
#include "core/Logger.h"

namespace cb {

float CinematicStep::StepTimeSinceStart() const
{
    return Core::Instance().cinematicManager->CinematicTimeSinceStart() - startTiming;
}

Task MoveCamera::Action()
{
    Logger::Log("MoveCamera");
    co_await NextFrame();
}

void CinematicManager::Enter()
{
    m_time = 0;
    m_isPlaying = false;
}

void CinematicManager::Manage()
{
    if (!m_isPlaying)
        return;
    m_time += Time::Delta();

    // Backwards, so that an erase does not shift the steps still to be visited. Steps that fall
    // due in the same frame therefore start from the last to the first.
    for (size_t index = m_cinematicStepList.size(); index-- > 0;) {
        // A step may stop the cinematic as it starts.
        if (index >= m_cinematicStepList.size() || m_cinematicStepList[index]->startTiming > m_time)
            continue;
        const std::shared_ptr<CinematicStep> step = m_cinematicStepList[index];
        m_cinematicStepList.erase(m_cinematicStepList.begin() + static_cast<ptrdiff_t>(index));
        m_taskList.push_back(StartTask(*this, [step] { return step->Action(); }));
    }

    std::erase_if(m_taskList, [](const TaskHandle& a_task) { return !a_task.IsRunning(); });
    if (m_taskList.empty() && m_cinematicStepList.empty())
        Enter();
}

void CinematicManager::PlayCinematic(std::vector<std::shared_ptr<CinematicStep>> a_steps)
{
    m_cinematicStepList = std::move(a_steps);
    m_time = 0;
    m_isPlaying = true;
}

void CinematicManager::StopCinematic()
{
    for (TaskHandle& task : std::exchange(m_taskList, {}))
        task.Stop();
    m_cinematicStepList.clear();
}

} // namespace cb
