/*
 * Lets scene objects be found by id: a link enters itself in the manager's map when created and
 * leaves it when destroyed.
 */
#include "story/tutorial/TutoLink.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"

namespace cb {

void TutoLink::Describe(Type<TutoLink>& a_type)
{
    a_type.Field("id", &TutoLink::id);
    a_type.Field("autoRegister", &TutoLink::autoRegister);
}

void TutoLink::OnCreate()
{
    isRegistred = false;
    if (autoRegister)
        RegisterLink();
}

void TutoLink::OnDestroy()
{
    UnregisterLink();
}

void TutoLink::RegisterLink()
{
    // The link's own old entry would otherwise count as taken, and the manager would refuse it.
    if (isRegistred)
        UnregisterLink();
    TutoManager* manager = Core::Instance().tutoManager;
    isRegistred = manager && manager->RegisterLink(*this);
}

void TutoLink::UnregisterLink()
{
    if (TutoManager* manager = Core::Instance().tutoManager)
        manager->UnregisterLink(id);
    isRegistred = false;
}

bool TutoManager::RegisterLink(TutoLink& a_link)
{
    // An id is taken only while its Ref still points at a link. An entry with an empty Ref is
    // replaced below, which a plain insert would not do.
    if (const auto found = m_links.find(a_link.id); found != m_links.end() && found->second) {
        Logger::Log(Format("TutoLink \"{0}\" already registered !", a_link.id), "TutoManager");
        return false;
    }
    m_links.insert_or_assign(a_link.id, Ref<TutoLink>(&a_link));
    return true;
}

void TutoManager::UnregisterLink(const std::string& a_id)
{
    m_links.erase(a_id);
}

TutoLink* TutoManager::GetLink(const std::string& a_id) const
{
    const auto found = m_links.find(a_id);
    return found == m_links.end() ? nullptr : found->second.Get();
}

} // namespace cb
