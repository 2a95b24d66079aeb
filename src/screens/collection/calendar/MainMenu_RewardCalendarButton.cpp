/*
 * Finds the calendar's button on the home screen and switches its highlight. The calendar panel
 * calls Find, then SetActiveAvailableItem, whenever it turns its own claim button on or off, so
 * that both show the same state.
 */
#include "screens/collection/calendar/MainMenu_RewardCalendarButton.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIPanel.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "screens/shared/chests/RewardChest.h"

namespace cb {

void MainMenu_RewardCalendarButton::Describe(Type<MainMenu_RewardCalendarButton>& a_type)
{
    a_type.Field("availableItemBackground", &MainMenu_RewardCalendarButton::availableItemBackground);
    a_type.Field("rewardChest", &MainMenu_RewardCalendarButton::rewardChest);
    a_type.Field("normalColor", &MainMenu_RewardCalendarButton::normalColor);
    a_type.Field("warningColor", &MainMenu_RewardCalendarButton::warningColor);
}

MainMenu_RewardCalendarButton* MainMenu_RewardCalendarButton::Find()
{
    const UIPanel* home = Core::Instance().uiManager->FindPanel("MainMenuTabPanel");
    return home ? home->GetNode().GetInChildren<MainMenu_RewardCalendarButton>() : nullptr;
}

// Background and chest are switched together. The colour is set even when the background goes off,
// so none is left over from an earlier call.
void MainMenu_RewardCalendarButton::SetActiveAvailableItem(bool a_isActive, bool a_warning)
{
    availableItemBackground->SetActive(a_isActive);
    availableItemBackground->color = a_warning ? warningColor : normalColor;
    rewardChest->AvailableReward(a_isActive);
}

} // namespace cb
