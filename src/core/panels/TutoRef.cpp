/*
 * Binds the tutorial's named elements and button groups to their fields in the scene data.
 */
#include "core/panels/TutoRef.h"

#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"

namespace cb {

void TutoRef::Object::Describe(Type<Object>& a_type)
{
    a_type.Required("name", &Object::name);
    // Optional, so an element can arrive without a rectangle; UIPanel::RegisterTutoRef logs it.
    // That method also fills in uiPanelName, hence no field for it here.
    a_type.Optional("rectTransform", &Object::rectTransform);
    a_type.Field("audioToPlayAfterClick", &Object::audioToPlayAfterClick);
}

void TutoRef::Button::Describe(Type<Button>& a_type)
{
    a_type.Required("name", &Button::name);
    a_type.Field("buttons", &Button::buttons);
    a_type.Field("uiPanelName", &Button::uiPanelName);
}

void TutoRef::Describe(Type<TutoRef>& a_type)
{
    a_type.Field("objects", &TutoRef::objects);
    a_type.Field("buttons", &TutoRef::buttons);
}

} // namespace cb
