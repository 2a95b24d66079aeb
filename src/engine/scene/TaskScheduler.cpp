/*
 * Runs tasks as a list of RunningTask records. Start resumes a new task at once, up to its first
 * wait; after that, the two Resume passes of each frame pick those whose wait is over. Stopping
 * empties a task's root but leaves the record in the list, and ResumeEach removes such records
 * after its loop, so indices stay valid while tasks start and stop each other.
 */
#include "engine/scene/TaskScheduler.h"

#include "engine/base/Log.h"

namespace cb {
namespace {

constexpr std::string_view kBoundary = "Task";

// Frame times that add up to a delay exactly must not miss it by rounding.
constexpr double kTolerance = 1e-7;

bool IsDueThisFrame(const RunningTask& a_task)
{
    // A task that began waiting in this frame's Update must not be resumed by the same frame's
    // Tasks phase.
    if (a_task.waitingSinceFrame == Time::Frame())
        return false;
    switch (a_task.wait->kind) {
    case Wait::EKind::NextFrame:
        return true;
    case Wait::EKind::Seconds:
        // With a deadline of 1.0, a time of 0.99999995 is already enough.
        return Time::Seconds(a_task.wait->timeBase) + kTolerance >= a_task.deadline;
    case Wait::EKind::Condition:
        return a_task.wait->condition();
    case Wait::EKind::EndOfFrame:
        break;
    }
    return false;
}

} // namespace

void RunningTask::Stop()
{
    stopped = true;
    // A coroutine must not be destroyed while it runs. The flag is enough here, as Resume calls
    // Stop again once the coroutine has suspended.
    if (executing)
        return;
    // Through a local, as the destructors of the task's variables may stop it again.
    const std::optional<Task> dying = std::move(root);
    // Moving from an optional leaves it engaged, so only this reset makes the root count as empty.
    root.reset();
    wait.reset();
}

TaskHandle TaskScheduler::Start(Lifetime a_owner, Task a_task, ETaskKind a_kind)
{
    // Allocated on its own, so the plain pointer in the promises stays good when m_tasks grows.
    const auto task = std::make_shared<RunningTask>();
    task->owner = a_owner;
    task->kind = a_kind;
    task->innermost = a_task.m_coroutine;
    task->innermost.promise().running = task.get();
    task->root.emplace(std::move(a_task));
    m_tasks.push_back(task);
    Resume(*task);
    return TaskHandle(task);
}

void TaskScheduler::Stop(Lifetime a_owner, ETaskKind a_kind)
{
    for (size_t index = 0; index < m_tasks.size(); ++index) {
        if (RunningTask& task = *m_tasks[index]; task.owner == a_owner && task.kind == a_kind)
            task.Stop();
    }
}

void TaskScheduler::StopAll()
{
    for (size_t index = 0; index < m_tasks.size(); ++index)
        m_tasks[index]->Stop();
}

void TaskScheduler::ResumeDue()
{
    ResumeEach(&IsDueThisFrame);
}

void TaskScheduler::ResumeAtEndOfFrame()
{
    // The frame number isn't checked: a task that began waiting during this frame's Update resumes
    // in this very frame.
    ResumeEach([](const RunningTask& a_task) { return a_task.wait->kind == Wait::EKind::EndOfFrame; });
}

// Steps into and out of awaited tasks from this loop, so that the stack stays flat however they nest.
void TaskScheduler::Resume(RunningTask& a_task)
{
    a_task.wait.reset();
    a_task.executing = true;
    while (!a_task.wait && a_task.owner.IsAlive()) {
        const Task::Coroutine current = a_task.innermost;
        current.resume();
        // Either a wait was set, which ends the loop, or a nested task became the innermost and
        // runs next.
        if (!current.done())
            continue;
        if (const Task::Coroutine caller = current.promise().caller) {
            a_task.innermost = caller;
            continue;
        }
        // The outermost task has no caller to take its exception, so it is rethrown inside the
        // guard.
        Guarded(kBoundary, [&] { a_task.root->await_resume(); });
        a_task.stopped = true;
        break;
    }
    a_task.executing = false;
    if (a_task.IsOver())
        a_task.Stop();
}

void TaskScheduler::ResumeEach(bool (*a_isDue)(const RunningTask&))
{
    // Tasks started during the pass have already run to their first wait, and lie beyond the
    // count.
    for (size_t index = 0, count = m_tasks.size(); index < count; ++index) {
        RunningTask& task = *m_tasks[index];
        bool due = false;
        if (task.IsOver() || !Guarded(kBoundary, [&] { due = a_isDue(task); }))
            task.Stop();
        else if (due && !task.IsOver())
            Resume(task);
    }
    std::erase_if(m_tasks, [](const auto& a_task) { return !a_task->root; });
}

} // namespace cb
