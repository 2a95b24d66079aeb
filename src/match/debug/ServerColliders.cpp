/*
 * Shows or hides a list of line renderers by one flag that all these components share. Each
 * registers for the update event on creation and unregisters on destruction; its handler then
 * reads the flag.
 */
#include "match/debug/ServerColliders.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Type.h"

namespace cb {

void ServerColliders::Describe(Type<ServerColliders>& a_type)
{
    a_type.Field("drawColliders", &ServerColliders::drawColliders);
    a_type.Action("UpdateServerColliders", &ServerColliders::UpdateServerColliders);
}

void ServerColliders::OnCreate()
{
    if (EventManager* events = Core::Instance().eventManager.Get())
        events->RegisterEvent(kUpdateEvent, *this, &ServerColliders::UpdateServerColliders);
}

void ServerColliders::OnDestroy()
{
    // The event manager may already be gone by now, so it is tested again.
    if (EventManager* events = Core::Instance().eventManager.Get())
        events->UnregisterEvent(kUpdateEvent, *this);
}

void ServerColliders::UpdateServerColliders()
{
    for (const Ref<LineRenderer>& line : drawColliders) {
        // Empty entries in the list are skipped.
        if (line)
            line->SetEnabled(display);
    }
}

} // namespace cb
