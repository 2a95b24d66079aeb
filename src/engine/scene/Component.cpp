/*
 * Moves a component through its life: Create, then RefreshRunning at each change that may start or
 * stop it, then Finish. Flags make each step harmless to repeat, and the hooks run inside Guarded
 * under the type's name.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"

namespace cb {

void Component::Describe(Type<Component>& a_type)
{
    a_type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

Described Component::Reflect()
{
    // The cast gives the address of the whole object, whatever class it is, to go with its type.
    return {m_type, dynamic_cast<void*>(this)};
}

void Component::SetEnabled(bool a_enabled)
{
    m_enabled = a_enabled;
    RefreshRunning();
}

void Component::SetActive(bool a_active)
{
    m_node->SetActive(a_active);
}

void Component::DestroyComponent()
{
    Stage::Current().m_doomedComponents.emplace_back(this);
}

TaskHandle Component::StartTask(Task a_task)
{
    return cb::StartTask(*this, std::move(a_task));
}

TaskHandle Component::StartTask(std::function<Task()> a_body)
{
    return cb::StartTask(*this, std::move(a_body));
}

void Component::StopTasks()
{
    if (std::exchange(m_ownsTasks, false))
        cb::StopTasks(*this);
}

void Component::Create()
{
    if (!m_finished && !std::exchange(m_created, true))
        Guarded(m_type->name, [this] { OnCreate(); });
}

void Component::RefreshRunning()
{
    const bool running = m_created && !m_finished && m_enabled && m_node->IsActiveInTree();
    // The new state is stored before the hooks run, so a hook that changes it again starts from
    // the right one.
    if (running == std::exchange(m_running, running))
        return;
    if (running)
        Stage::Current().Join(*this);
    Guarded(m_type->name, [&] { running ? OnEnable() : OnDisable(); });
}

void Component::Finish()
{
    if (std::exchange(m_finished, true))
        return;
    // With m_finished set, this counts as not running, so OnDisable comes before OnDestroy. Tasks
    // stop last, which takes in those that the hooks started.
    RefreshRunning();
    if (m_created)
        Guarded(m_type->name, [this] { OnDestroy(); });
    StopTasks();
}

} // namespace cb
