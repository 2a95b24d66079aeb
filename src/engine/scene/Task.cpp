/*
 * Connects coroutines to the scheduler and offers the calls that start and stop them. Awaiting a
 * Task makes it the innermost coroutine, while awaiting a wait stores that wait in the
 * RunningTask; either way the coroutine suspends, and the scheduler's loop reads what was left
 * there to choose the next step. Tasks and delayed calls share this path and differ in their
 * ETaskKind, so stopping one kind leaves the other running.
 */
#include "engine/scene/Task.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TaskScheduler.h"

namespace cb {
namespace {

// The parameter lives in this coroutine's frame, and the lambda's captures with it, until the body
// has ended or the task is destroyed.
Task RunBody(std::function<Task()> a_body)
{
    co_await a_body();
}

Task WaitThenCall(double a_seconds, Callback<> a_callback, ETimeBase a_timeBase)
{
    co_await (a_timeBase == ETimeBase::Scaled ? WaitSeconds : WaitRealSeconds)(a_seconds);
    a_callback.CallOnce();
}

} // namespace

Task::~Task()
{
    if (m_coroutine)
        m_coroutine.destroy();
}

void Task::await_suspend(Coroutine a_caller)
{
    promise_type& promise = m_coroutine.promise();
    promise.caller = a_caller;
    promise.running = a_caller.promise().running;
    // Nothing is resumed here: control returns to TaskScheduler::Resume, which finds the awaited
    // task as the innermost one and steps into it.
    promise.running->innermost = m_coroutine;
}

void Task::await_resume() const
{
    // Hands an exception from the awaited task on to the one awaiting it, where it can be caught
    // like any other.
    if (const std::exception_ptr exception = m_coroutine.promise().exception)
        std::rethrow_exception(exception);
}

void WaitAwaiter::await_suspend(Task::Coroutine a_task)
{
    RunningTask& running = *a_task.promise().running;
    running.deadline = Time::Seconds(m_wait.timeBase) + m_wait.seconds;
    running.waitingSinceFrame = Time::Frame();
    // A filled wait is what makes the scheduler's loop stop resuming this task.
    running.wait = std::move(m_wait);
}

WaitAwaiter NextFrame()
{
    return WaitAwaiter({.kind = Wait::EKind::NextFrame});
}

WaitAwaiter EndOfFrame()
{
    return WaitAwaiter({.kind = Wait::EKind::EndOfFrame});
}

WaitAwaiter WaitSeconds(double a_seconds)
{
    return WaitAwaiter({.kind = Wait::EKind::Seconds, .seconds = a_seconds});
}

WaitAwaiter WaitRealSeconds(double a_seconds)
{
    return WaitAwaiter({.kind = Wait::EKind::Seconds, .seconds = a_seconds, .timeBase = ETimeBase::Real});
}

WaitAwaiter WaitUntil(std::function<bool()> a_condition)
{
    return WaitAwaiter({.kind = Wait::EKind::Condition, .condition = std::move(a_condition)});
}

bool TaskHandle::IsRunning() const
{
    const auto task = m_task.lock();
    return task && !task->IsOver();
}

void TaskHandle::Stop()
{
    // The local shared pointer keeps the RunningTask alive until Stop returns.
    if (const auto task = std::exchange(m_task, {}).lock())
        task->Stop();
}

WaitAwaiter TaskHandle::operator co_await() const
{
    // The condition holds its own copy of the handle, so a temporary one can be awaited. An empty
    // handle counts as not running, and the awaiting task goes on without suspending.
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

TaskHandle StartTask(Object& a_owner, Task a_task)
{
    if (auto* component = dynamic_cast<Component*>(&a_owner)) {
        if (!component->GetNode().IsActiveInTree()) {
            Log(ELogLevel::Info, "Task", "Not started on the inactive node " + component->GetNode().Path());
            return {};
        }
        component->m_ownsTasks = true;
    }
    return Stage::Current().Tasks().Start(a_owner.Life(), std::move(a_task), ETaskKind::Task);
}

TaskHandle StartTask(Object& a_owner, std::function<Task()> a_body)
{
    return StartTask(a_owner, RunBody(std::move(a_body)));
}

void StopTasks(const Object& a_owner)
{
    Stage::Current().Tasks().Stop(a_owner.Life(), ETaskKind::Task);
}

TaskHandle CallLater(double a_seconds, Callback<> a_callback, ETimeBase a_timeBase)
{
    // Read before the callback is moved into the coroutine in the next statement.
    const Lifetime owner = a_callback.OwnerLife();
    return Stage::Current().Tasks().Start(owner, WaitThenCall(a_seconds, std::move(a_callback), a_timeBase),
                                          ETaskKind::DelayedCall);
}

void CancelCalls(const Object& a_owner)
{
    Stage::Current().Tasks().Stop(a_owner.Life(), ETaskKind::DelayedCall);
}

} // namespace cb
