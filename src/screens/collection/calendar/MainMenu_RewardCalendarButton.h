// The home screen's way into the calendar, which lights up while a day can be claimed.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace cb {

class Image;
class RewardChest;

class MainMenu_RewardCalendarButton : public Component {
public:
    static void Describe(Type<MainMenu_RewardCalendarButton>& a_type);

    // Null while the home screen is not loaded.
    static MainMenu_RewardCalendarButton* Find();

    void SetActiveAvailableItem(bool a_isActive, bool a_warning);

    Ref<Image> availableItemBackground;
    Ref<RewardChest> rewardChest;
    Color normalColor;
    Color warningColor;
};

} // namespace cb
