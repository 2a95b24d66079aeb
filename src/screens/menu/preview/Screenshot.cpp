/*
 * A click hands the picture's current sprite to the panel first and only then asks for the
 * preview, so the fullscreen image is already set when the preview turns on.
 */
#include "screens/menu/preview/Screenshot.h"

#include "core/localization/LocalizedText.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "screens/menu/preview/PreviewPanel.h"

namespace cb {

void Screenshot::Describe(Type<Screenshot>& a_type)
{
    a_type.Field("panel", &Screenshot::panel);
    a_type.Field("description", &Screenshot::description);
    a_type.Field("image", &Screenshot::image);
    a_type.Action("OnClick", &Screenshot::OnClick);
}

void Screenshot::OnClick()
{
    panel->SetFullscreenImage(image->sprite);
    panel->DisplayScreenshotPreview(true);
}

} // namespace cb
