// Work that spans frames, written as a coroutine:
//
//     Task Lamp::Blink(int a_times)
//     {
//         for (int i = 0; i < a_times; ++i) {
//             Toggle();
//             co_await WaitSeconds(0.5);
//         }
//     }
//     m_blink = StartTask(Blink(3));
//
// A task can also await another Task, which then runs as a part of it, or a TaskHandle. It keeps its parameters as
// they are declared: take them by value.
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Time.h"

#include <coroutine>
#include <exception>
#include <memory>

namespace cb {

struct RunningTask;

// What a suspended task is waiting for.
struct Wait {
    enum class EKind { NextFrame, EndOfFrame, Seconds, Condition };

    EKind kind = EKind::NextFrame;
    double seconds = 0;
    ETimeBase timeBase = ETimeBase::Scaled;
    std::function<bool()> condition;
};

class [[nodiscard]] Task {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }

        RunningTask* running = nullptr;
        Coroutine caller;
        std::exception_ptr exception;
    };

    Task(Task&& a_other) noexcept : m_coroutine(std::exchange(a_other.m_coroutine, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task();

    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine a_caller);
    void await_resume() const;

private:
    friend class TaskScheduler;

    explicit Task(Coroutine a_coroutine) : m_coroutine(a_coroutine) {}

    Coroutine m_coroutine;
};

class [[nodiscard]] WaitAwaiter {
public:
    explicit WaitAwaiter(Wait a_wait) : m_wait(std::move(a_wait)) {}

    bool await_ready() const { return m_wait.condition && m_wait.condition(); }
    void await_suspend(Task::Coroutine a_task);
    void await_resume() const {}

private:
    Wait m_wait;
};

WaitAwaiter NextFrame();
// After this frame's drawing; when that is past, after the next one's.
WaitAwaiter EndOfFrame();
// These two wait at least until the next frame.
WaitAwaiter WaitSeconds(double a_seconds);
WaitAwaiter WaitRealSeconds(double a_seconds);
// Asked at once, and then each frame. Capture by reference: g++ 12 mishandles other captures inside a co_await.
WaitAwaiter WaitUntil(std::function<bool()> a_condition);

// Names a started task. Dropping the handle leaves the task running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> a_task) : m_task(std::move(a_task)) {}

    bool IsRunning() const;
    // A task that stops itself goes on to its next wait and ends there.
    void Stop();

    WaitAwaiter operator co_await() const;

private:
    std::weak_ptr<RunningTask> m_task;
};

// Runs the task at once, up to its first wait. It ends with its owner and, for a component, when that one's node is
// deactivated; on an inactive node it does not start. An exception ends the task and is reported.
TaskHandle StartTask(Object& a_owner, Task a_task);
// For a lambda that is a coroutine: keeps its captures alive for as long as it runs.
TaskHandle StartTask(Object& a_owner, std::function<Task()> a_body);
void StopTasks(const Object& a_owner);

// Calls after a delay, unless the owner is gone by then. Deactivating the owner does not cancel the call.
TaskHandle CallLater(double a_seconds, Callback<> a_callback, ETimeBase a_timeBase = ETimeBase::Scaled);
void CancelCalls(const Object& a_owner);

} // namespace cb
