// Announces features to come, with a gallery of pictures that open full screen.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class Image;
class LocalizedText;
class Screenshot;
class Sprite;

class PreviewPanel : public UIPanel {
public:
    // One gallery entry as content describes it. The desc is a localization key, since OnDisplay
    // passes it to SetKey.
    struct ScreenshotData {
        static void Describe(Type<ScreenshotData>& a_type);

        std::shared_ptr<const Sprite> sprite;
        std::string desc;
    };

    static void Describe(Type<PreviewPanel>& a_type);

    void OnDisplay() override;

    void Close() { HideSelf(); }
    // Registered as an action too, so content can both open and close the view through the value
    // it passes.
    void DisplayScreenshotPreview(bool a_value) { screenshotViewObj->SetActive(a_value); }
    // Leaves the view's visibility alone; showing it takes DisplayScreenshotPreview(true).
    void SetFullscreenImage(std::shared_ptr<const Sprite> a_picture);

    std::string description; // A key.
    std::vector<ScreenshotData> screenshotList;
    Ref<Screenshot> screenshotTemplate;
    Ref<LocalizedText> descriptionText;
    Ref<Node> screenshotViewObj;
    Ref<Image> screenshotViewImg;

private:
    // Kept between displays. After OnDisplay, the copy at an index shows the screenshotList entry
    // at that index.
    std::vector<Ref<Screenshot>> m_screenshotItems;
};

} // namespace cb
