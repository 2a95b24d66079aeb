/*
 * Registers the panel's loading object as a field, on top of UIPanel's.
 */
#include "online/login/StartPanel.h"

#include "engine/scene/Type.h"

namespace cb {

void StartPanel::Describe(Type<StartPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("loadingObject", &StartPanel::loadingObject);
}

} // namespace cb
