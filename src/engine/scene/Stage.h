// The tree of everything that exists, and the frame that drives it. There is one stage at a time.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

#include <array>
#include <typeindex>

namespace cb {

class Clock;
class NodeTemplate;
class TaskScheduler;

// The order of a frame. In each phase its listeners run first, then the components or tasks that belong to it.
enum class EPhase { FixedUpdate, Input, Update, Tasks, Animation, LateUpdate, Layout, Draw, EndOfFrame, Count };

class Stage {
public:
    // The clock must outlive the stage.
    explicit Stage(const Clock& a_clock);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    // Throws when there is none.
    static Stage& Current();
    static bool Exists();

    // One frame, at the clock's present time. An exception costs only the hook, task or phase that it came from.
    void Step();

    Signal<>& On(EPhase a_phase) { return m_phases.at(static_cast<size_t>(a_phase)); }

    // What lies directly under the root stays for the life of the stage.
    Node& Root() const { return *m_root; }
    // Where new nodes go by default. It holds the loaded scene, and everything in it goes when the next is loaded.
    Node& Scene() const { return *m_scene; }
    // Deactivates and destroys the present scene, and returns the copy of the new one.
    Node& LoadScene(const NodeTemplate& a_scene);
    void KeepAcrossScenes(Node& a_node);

    // The stage's one T, made on first use. Services outlive every node, and go in the reverse of their making.
    template <std::derived_from<Object> T>
    T& Service()
    {
        Object* service = FindService(typeid(T));
        return static_cast<T&>(service ? *service : AddService(typeid(T), std::make_unique<T>()));
    }

    // Destroys every node and stops every task, while whatever their hooks use still exists.
    void Clear();

    TaskScheduler& Tasks() const { return *m_tasks; }

private:
    friend class Component;
    friend class Node;

    struct Loop {
        Component::ELoop flag;
        void (Component::*hook)();
        std::vector<Component*> members;
    };

    Object* FindService(std::type_index a_type) const;
    Object& AddService(std::type_index a_type, std::unique_ptr<Object> a_service);

    void Join(Component& a_component);
    void RunPhase(EPhase a_phase);
    void RunLoop(Loop& a_loop);
    void RunStartHooks();
    void DestroyDoomed();

    std::unique_ptr<Node> m_root;
    Ref<Node> m_scene;
    std::unique_ptr<TaskScheduler> m_tasks;
    std::vector<std::pair<std::type_index, std::unique_ptr<Object>>> m_services;
    std::array<Signal<>, static_cast<size_t>(EPhase::Count)> m_phases;

    // Plain pointers: components are freed only by DestroyDoomed, which takes them out of these lists first.
    Loop m_fixedLoop{Component::FixedLoop, &Component::FixedUpdate};
    Loop m_updateLoop{Component::UpdateLoop, &Component::Update};
    Loop m_lateLoop{Component::LateLoop, &Component::LateUpdate};
    std::vector<Component*> m_unstarted;

    std::vector<Ref<Node>> m_doomedNodes;
    std::vector<Ref<Component>> m_doomedComponents;
    int64_t m_fixedSteps = 0;
};

} // namespace cb
