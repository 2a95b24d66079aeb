/*
 * Displays the profile pop-up by its panel name and hands it the given player. A null profile
 * opens nothing, and the cast skips SetInfo when no panel of the expected type comes back.
 */
#include "screens/menu/player/ProfileEditor.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "playerdata/profile/Profile.h"
#include "screens/collection/profile/PlayerEditPopupPanel.h"

namespace cb {

void OpenProfileEditor(const std::shared_ptr<Profile>& a_profile)
{
    if (!a_profile)
        return;
    if (auto* popup =
            dynamic_cast<PlayerEditPopupPanel*>(Core::Instance().uiManager->DisplayPanel("PlayerEditPopupPanel")))
        popup->SetInfo(a_profile);
}

} // namespace cb
