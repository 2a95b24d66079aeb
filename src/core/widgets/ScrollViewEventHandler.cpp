/*
 * Fires the event whose name content has put in OnBeginDragEvent, so each scroll view can announce
 * its drags under its own name.
 */
#include "core/widgets/ScrollViewEventHandler.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "engine/scene/Type.h"

namespace cb {

void ScrollViewEventHandler::Describe(Type<ScrollViewEventHandler>& a_type)
{
    a_type.Field("OnBeginDragEvent", &ScrollViewEventHandler::OnBeginDragEvent);
}

void ScrollViewEventHandler::OnBeginDrag(const PointerEvent&)
{
    Core::Instance().eventManager->FireEvent(OnBeginDragEvent);
}

} // namespace cb
