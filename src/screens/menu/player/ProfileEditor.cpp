#include "screens/menu/player/ProfileEditor.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "playerdata/profile/Profile.h"

namespace cb {

void OpenProfileEditor(const std::shared_ptr<Profile>& a_profile)
{
    if (a_profile)
        Core::Instance().uiManager->DisplayPanel("PlayerEditPopupPanel");
}

} // namespace cb
