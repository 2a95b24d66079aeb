// The overlay of the home screen that offers videos to watch for a reward.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class CanvasGroup;
class Image;
class MainMenu_PubItem;

class MainMenu_PubSelection : public Component {
public:
    static void Describe(Type<MainMenu_PubSelection>& a_type);

    void DisplayPanel(bool a_value);
    void RefreshItems();

    Ref<Image> blackBackground;
    Ref<Image> background;
    Ref<CanvasGroup> title;
    Ref<MainMenu_PubItem> pubItemTemplate;

private:
    void OnCreate() override;
    void Animate();
    void OnTweenCompleted();
    Task CheckAdvertissementsState();

    std::vector<Ref<MainMenu_PubItem>> m_items;
    size_t m_shownCount = 0; // the first rows, one an offer
    TaskHandle m_checkAdvertissementsStateRoutine;
    bool m_isDisplayed = false;
};

} // namespace cb
