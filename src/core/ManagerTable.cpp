/*
 * Runs the source stored for a manager, keeps the resulting hooks for Find, and takes down the
 * owned managers from the back.
 */
#include "core/ManagerTable.h"

#include "core/Root.h"

namespace cb {

ManagerTable::~ManagerTable()
{
    DestroyAll();
}

void ManagerTable::SetSource(EManager a_manager, std::function<Object*(Core&)> a_source)
{
    m_slots.at(static_cast<size_t>(a_manager)).source = std::move(a_source);
}

void ManagerTable::Create(EManager a_manager, Core& a_core)
{
    Slot& slot = m_slots.at(static_cast<size_t>(a_manager));
    // Without a source, or for an object that has no ManagerHooks, the hooks stay null.
    if (slot.source)
        slot.hooks = dynamic_cast<ManagerHooks*>(slot.source(a_core));
}

void ManagerTable::DestroyAll()
{
    while (!m_owned.empty())
        m_owned.pop_back();
}

Node& ManagerTable::RootNode(const Core& a_core)
{
    return a_core.root->GetNode();
}

} // namespace cb
