/*
 * Fills the announcement and the gallery each time the panel is displayed. FitCopies matches the
 * copies of the template to the screenshot list, and the loop then gives each copy its text and
 * sprite by index. SetFullscreenImage only swaps the large picture, while DisplayScreenshotPreview
 * shows or hides the view around it.
 */
#include "screens/menu/preview/PreviewPanel.h"

#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/UIPanel.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "screens/menu/preview/Screenshot.h"
#include "screens/shared/rewards/Copies.h"

namespace cb {

void PreviewPanel::ScreenshotData::Describe(Type<ScreenshotData>& a_type)
{
    a_type.Required("sprite", &ScreenshotData::sprite);
    a_type.Field("desc", &ScreenshotData::desc);
}

void PreviewPanel::Describe(Type<PreviewPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("description", &PreviewPanel::description);
    a_type.Field("screenshotList", &PreviewPanel::screenshotList);
    a_type.Field("screenshotTemplate", &PreviewPanel::screenshotTemplate);
    a_type.Field("descriptionText", &PreviewPanel::descriptionText);
    a_type.Field("screenshotViewObj", &PreviewPanel::screenshotViewObj);
    a_type.Field("screenshotViewImg", &PreviewPanel::screenshotViewImg);
    a_type.Action("Close", &PreviewPanel::Close);
    a_type.Action("DisplayScreenshotPreview", &PreviewPanel::DisplayScreenshotPreview);
}

void PreviewPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    // At each display, as the parameter does not follow a change of language by itself.
    descriptionText->SetKey("KEY_GENERIC_UPCOMING_FEATURES", {Loc(description)});
    // Has to come before the loop, which uses one index for both the copies and the list. With
    // three entries the loop fills copies 0 to 2; with an empty list it does not run.
    FitCopies(m_screenshotItems, screenshotTemplate, screenshotList.size());
    for (size_t index = 0; index < screenshotList.size(); ++index) {
        m_screenshotItems[index]->description->SetKey(screenshotList[index].desc);
        m_screenshotItems[index]->image->sprite = screenshotList[index].sprite;
    }
}

void PreviewPanel::SetFullscreenImage(std::shared_ptr<const Sprite> a_picture)
{
    // The pointer is taken by value, so it can be moved on without a second copy of the reference.
    screenshotViewImg->sprite = std::move(a_picture);
}

} // namespace cb
