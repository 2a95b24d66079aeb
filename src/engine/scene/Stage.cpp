/*
 * Drives the node tree frame by frame: Step emits the signal of each phase in order, runs
 * component loops and tasks in between, and frees doomed objects last. Components enter through
 * Join, get their start hook from m_unstarted and are then called from the loop lists they asked
 * for. Services are kept in a list searched by type and outlast the nodes. The stage registers
 * itself in a file-wide pointer, so only one can exist at a time.
 */
#include "engine/scene/Stage.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/TaskScheduler.h"
#include "engine/scene/TypeInfo.h"

namespace cb {
namespace {

Stage* current = nullptr;

} // namespace

Stage::Stage(const Clock& a_clock) : m_root(std::make_unique<Node>("")), m_tasks(std::make_unique<TaskScheduler>())
{
    // A constructor that throws never gets its destructor run, so the first stage stays in
    // `current`.
    if (current)
        throw std::logic_error("There is a stage already");
    current = this;
    Time::Reset(&a_clock);
    m_root->m_activeInTree = true;
    m_scene = &m_root->CreateChild("");
}

Stage::~Stage()
{
    Clear();
    // The entry is popped before the local frees its service at the end of the pass, so a
    // destructor that looks up services does not meet its own entry.
    while (!m_services.empty()) {
        const std::unique_ptr<Object> service = std::move(m_services.back().second);
        m_services.pop_back();
    }
    Time::Reset(nullptr);
    current = nullptr;
}

Stage& Stage::Current()
{
    return Require(current);
}

bool Stage::Exists()
{
    return current != nullptr;
}

void Stage::Step()
{
    Time::BeginFrame();

    // Counted rather than accumulated, so that rounding never adds up.
    const auto dueSteps = static_cast<int64_t>(Time::Seconds() / Time::kFixedStep + 1e-6);
    // A short frame may run no fixed step and a long one several: with 3 steps due and 1 done,
    // this runs twice. The 1e-6 lets a quotient of 2.9999999 count as 3.
    for (; m_fixedSteps < dueSteps; ++m_fixedSteps) {
        RunPhase(EPhase::FixedUpdate);
        RunLoop(m_fixedLoop);
    }
    RunPhase(EPhase::Input);
    RunPhase(EPhase::Update);
    RunLoop(m_updateLoop);
    RunPhase(EPhase::Tasks);
    m_tasks->ResumeDue();
    RunPhase(EPhase::Animation);
    RunPhase(EPhase::LateUpdate);
    RunLoop(m_lateLoop);
    RunPhase(EPhase::Layout);
    RunPhase(EPhase::Draw);
    RunPhase(EPhase::EndOfFrame);
    m_tasks->ResumeAtEndOfFrame();
    DestroyDoomed();
}

Node& Stage::LoadScene(const NodeTemplate& a_scene)
{
    m_scene->SetActive(false);
    m_scene->Destroy();
    m_scene = &m_root->CreateChild("");
    return a_scene.Instantiate(m_scene);
}

void Stage::KeepAcrossScenes(Node& a_node)
{
    // LoadScene replaces the scene node but leaves the root's other children alone.
    a_node.SetParent(*m_root, EKeep::World);
}

void Stage::Clear()
{
    m_tasks->StopAll();
    m_root->DestroyChildren();
    DestroyDoomed();
    // Hooks that ran during the destruction may have started new tasks.
    m_tasks->StopAll();
    m_scene = &m_root->CreateChild("");
}

Object* Stage::FindService(std::type_index a_type) const
{
    // By the address of the type's name first, which is all it takes within one program: comparing types compares the
    // names of all the others as strings, and a frame asks for the glyph atlas once a letter.
    for (const auto& [type, service] : m_services) {
        if (type.name() == a_type.name())
            return service.get();
    }
    // The same type can have its name at several addresses, as across shared libraries; only the
    // full comparison finds it then.
    for (const auto& [type, service] : m_services) {
        if (type == a_type)
            return service.get();
    }
    return nullptr;
}

Object& Stage::AddService(std::type_index a_type, std::unique_ptr<Object> a_service)
{
    return *m_services.emplace_back(a_type, std::move(a_service)).second;
}

void Stage::Join(Component& a_component)
{
    if (!a_component.m_started)
        m_unstarted.push_back(&a_component);
    for (Loop* loop : {&m_fixedLoop, &m_updateLoop, &m_lateLoop}) {
        // Picks the loops that are wanted but not yet joined, so joining again never lists a
        // component twice. With Update and Late wanted and Update joined, only the late list
        // grows.
        if (a_component.m_wantedLoops & ~a_component.m_joinedLoops & loop->flag) {
            a_component.m_joinedLoops |= loop->flag;
            loop->members.push_back(&a_component);
        }
    }
}

void Stage::RunPhase(EPhase a_phase)
{
    Guarded(EnumName(a_phase), [&] { On(a_phase).Emit(); });
}

void Stage::RunLoop(Loop& a_loop)
{
    RunStartHooks();
    // Hooks may add members, so this goes by index and up to the count at the start; newcomers
    // wait for the loop's next run. A member that an earlier hook set running may not have started
    // yet, and is passed over.
    for (size_t index = 0, count = a_loop.members.size(); index < count; ++index) {
        if (Component& component = *a_loop.members[index]; component.m_running && component.m_started)
            Guarded(component.m_type->name, [&] { (component.*a_loop.hook)(); });
    }
    // Members leave only after the calls, so that indices hold during the loop. Clearing the
    // joined bit lets Join add the component again later.
    std::erase_if(a_loop.members, [&a_loop](Component* a_component) {
        const bool leaves = !a_component->m_running || !(a_component->m_wantedLoops & a_loop.flag);
        if (leaves)
            a_component->m_joinedLoops &= ~a_loop.flag;
        return leaves;
    });
}

void Stage::RunStartHooks()
{
    // A start hook may add to the list.
    for (size_t index = 0; index < m_unstarted.size(); ++index) {
        Component& component = *m_unstarted[index];
        // The flag is set before the hook runs, so a component listed twice starts once. One that
        // isn't running is dropped from the list unstarted, and has to come through Join again.
        if (component.m_running && !std::exchange(component.m_started, true))
            Guarded(component.m_type->name, [&] { component.OnStart(); });
    }
    m_unstarted.clear();
}

// All hooks run before anything is freed, so that each still finds the objects that go with it.
void Stage::DestroyDoomed()
{
    if (m_doomedNodes.empty() && m_doomedComponents.empty())
        return;

    // Hooks may doom more nodes, or add components to doomed ones, so this goes on until a pass finds nothing new.
    std::vector<Component*> unfinished;
    const auto collect = [&unfinished](Component& a_component) {
        if (!a_component.m_finished)
            unfinished.push_back(&a_component);
    };
    do {
        // Empty on the first pass, which only collects. The list is moved out so that the same
        // vector can gather the next batch.
        for (Component* component : std::exchange(unfinished, {}))
            component->Finish();
        for (const Node* node : m_doomedNodes) {
            if (node)
                node->ForEachComponentInTree(collect);
        }
        for (Component* component : m_doomedComponents) {
            if (component)
                collect(*component);
        }
    } while (!unfinished.empty());

    const auto isFinished = [](const auto& a_component) { return a_component->m_finished; };
    for (auto* list : {&m_fixedLoop.members, &m_updateLoop.members, &m_lateLoop.members, &m_unstarted})
        std::erase_if(*list, isFinished);

    // Erases all finished components of the node at once, so a second doomed one on the same node
    // may be gone by its turn; hence the null check.
    for (const Component* component : std::exchange(m_doomedComponents, {})) {
        if (component)
            std::erase_if(component->GetNode().m_components, isFinished);
    }
    // Parents are told once all detaching is done. They are held by Ref, as one may itself be
    // freed in the loop below.
    std::vector<Ref<Node>> bereaved;
    for (Node* node : std::exchange(m_doomedNodes, {})) {
        if (node && node->Parent()) {
            bereaved.emplace_back(node->Parent());
            node->Detach();
        }
    }
    for (Node* parent : bereaved) {
        if (parent)
            parent->NotifyChildrenChanged();
    }
}

} // namespace cb
