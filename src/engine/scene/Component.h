// A behaviour or a look attached to a node.
#pragma once

#include "engine/base/Object.h"
#include "engine/scene/Task.h"

#include <cstdint>

namespace cb {

class Node;
struct Described;
struct TypeInfo;

template <class T>
class Type;

// Defined in Type.h.
template <class T>
const TypeInfo& TypeOf();

class Component : public Object {
public:
    static void Describe(Type<Component>& a_type);

    Node& GetNode() const { return *m_node; }
    const TypeInfo& GetType() const { return *m_type; }
    Described Reflect();

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool a_enabled);
    // Enabled, on a node that is active in the tree: the time between OnEnable and OnDisable.
    bool IsRunning() const { return m_running; }

    // Shows or hides this component's node.
    void SetActive(bool a_active);

    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

    // See Task.h.
    TaskHandle StartTask(Task a_task);
    TaskHandle StartTask(std::function<Task()> a_body);
    void StopTasks();

    // Runs once a whole template is read, in the packer too. Throws DataError when the content makes no sense.
    virtual void CheckContent() const {}

protected:
    // Once, when the node is first active in the tree, enabled or not: inside instantiation for a node that is active
    // then. Every field has its value, and every creation hook of the tree runs before its first OnEnable.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    // Only after OnCreate. The whole tree that is being destroyed can still be used.
    virtual void OnDestroy() {}

    // This node or an ancestor has a new parent.
    virtual void OnParentChanged() {}
    // A child was added, removed, moved in the order, shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class Stage;
    friend TaskHandle StartTask(Object&, Task);

    enum ELoop : uint8_t { FixedLoop = 1, UpdateLoop = 2, LateLoop = 4, AllLoops = 7 };

    // Each default takes the component out of that loop, so that one which does not override it costs nothing.
    virtual void FixedUpdate() { m_wantedLoops &= ~FixedLoop; }
    virtual void Update() { m_wantedLoops &= ~UpdateLoop; }
    virtual void LateUpdate() { m_wantedLoops &= ~LateLoop; }

    void Create();
    void RefreshRunning();
    void Finish();

    Node* m_node = nullptr;
    const TypeInfo* m_type = nullptr;
    uint8_t m_wantedLoops = AllLoops;
    uint8_t m_joinedLoops = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_finished = false;
    bool m_ownsTasks = false;
};

} // namespace cb
