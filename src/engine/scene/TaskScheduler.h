// Holds the running tasks and delayed calls of a stage, and resumes each when its wait is over.
#pragma once

#include "engine/scene/Task.h"

#include <optional>
#include <vector>

namespace cb {

enum class ETaskKind { Task, DelayedCall };

struct RunningTask {
    bool IsOver() const { return stopped || !owner.IsAlive(); }
    void Stop();

    Lifetime owner;
    ETaskKind kind = ETaskKind::Task;
    std::optional<Task> root;
    Task::Coroutine innermost;
    std::optional<Wait> wait; // Empty while the task executes.
    double deadline = 0;
    uint64_t waitingSinceFrame = 0;
    bool executing = false;
    bool stopped = false;
};

class TaskScheduler {
public:
    TaskHandle Start(Lifetime a_owner, Task a_task, ETaskKind a_kind);
    void Stop(Lifetime a_owner, ETaskKind a_kind);
    void StopAll();

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    static void Resume(RunningTask& a_task);
    void ResumeEach(bool (*a_isDue)(const RunningTask&));

    std::vector<std::shared_ptr<RunningTask>> m_tasks;
};

} // namespace cb
