// Which class stands for each manager. The program fills the table; the core then makes and owns the managers.
#pragma once

#include "core/Core.h"
#include "engine/scene/Node.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace cb {

// A manager that was never added is skipped wherever it comes up, so a test can run with only those that it needs.
class ManagerTable {
public:
    ~ManagerTable();

    // A component is looked for in the root scene; anything else is constructed without arguments.
    template <class T>
    void Add(EManager a_manager, Ref<T> Core::*a_field)
    {
        if constexpr (std::derived_from<T, Component>)
            SetSource(a_manager,
                      [a_field](Core& a_core) { return a_core.*a_field = RootNode(a_core).GetInChildren<T>(); });
        else
            Add(a_manager, a_field, [](Core&) { return std::make_unique<T>(); });
    }

    // a_make takes the core, which has all the earlier managers, and returns a unique_ptr.
    template <class T, class Make>
    void Add(EManager a_manager, Ref<T> Core::*a_field, Make a_make)
    {
        SetSource(a_manager, [this, a_field, a_make](Core& a_core) { return a_core.*a_field = &Own(a_make(a_core)); });
    }

    // For a manager that is owned elsewhere.
    void SetSource(EManager a_manager, std::function<Object*(Core&)> a_source);

    void Create(EManager a_manager, Core& a_core);
    // Null until it is created, and for a manager that has no hooks.
    ManagerHooks* Find(EManager a_manager) const { return m_slots.at(static_cast<size_t>(a_manager)).hooks; }
    // Last created first: a manager may use the earlier ones to its end.
    void DestroyAll();

private:
    struct Slot {
        std::function<Object*(Core&)> source;
        Ref<ManagerHooks> hooks;
    };

    static Node& RootNode(const Core& a_core);

    template <class T>
    T& Own(std::unique_ptr<T> a_manager)
    {
        T& manager = *a_manager;
        m_owned.push_back(std::move(a_manager));
        return manager;
    }

    std::array<Slot, static_cast<size_t>(EManager::Count)> m_slots;
    std::vector<std::unique_ptr<Object>> m_owned;
};

} // namespace cb
