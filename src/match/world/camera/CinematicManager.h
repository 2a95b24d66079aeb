// Runs a list of timed steps.
#pragma once

#include "core/Manager.h"
#include "engine/base/Math.h"
#include "engine/scene/Task.h"

#include <vector>

namespace cb {

class CinematicStep {
public:
    explicit CinematicStep(float a_startTiming) : startTiming(a_startTiming) {}
    virtual ~CinematicStep() = default;

    virtual Task Action() = 0;
    float StepTimeSinceStart() const;

    float startTiming; // Seconds.
};

// A step that only logs its turn; it keeps its path but does not move the camera.
class MoveCamera : public CinematicStep {
public:
    explicit MoveCamera(float a_startTiming, float a_duration = 0, Vec3 a_startPos = Vec3{0}, Vec3 a_endPos = Vec3{0})
        : CinematicStep(a_startTiming), startPos(a_startPos), endPos(a_endPos)
    {
        (void)a_duration; // The duration stays at 0.
    }

    Task Action() override;

    float duration = 0;
    Vec3 startPos{0};
    Vec3 endPos{0};
};

class CinematicManager : public Manager {
public:
    void Enter() override;
    void Manage() override;
    void Exit() override { StopCinematic(); }

    void PlayCinematic(std::vector<std::shared_ptr<CinematicStep>> a_steps);
    void StopCinematic();
    bool IsPlaying() const { return m_isPlaying; }
    float CinematicTimeSinceStart() const { return m_time; }

private:
    std::vector<std::shared_ptr<CinematicStep>> m_cinematicStepList; // Those not yet started.
    std::vector<TaskHandle> m_taskList;
    bool m_isPlaying = false;
    float m_time = 0;
};

} // namespace cb
