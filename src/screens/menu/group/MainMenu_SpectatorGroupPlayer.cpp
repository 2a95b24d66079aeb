/*
 * Fills a row for one member of a watched group: the profile goes to PlayerRow's display, and one
 * leader flag shows or hides both cameraObj and leaderObj.
 */
#include "screens/menu/group/MainMenu_SpectatorGroupPlayer.h"

#include "engine/scene/Type.h"
#include "playerdata/profile/Profile.h"

namespace cb {

void MainMenu_SpectatorGroupPlayer::Describe(Type<MainMenu_SpectatorGroupPlayer>& a_type)
{
    a_type.Base<PlayerRow>();
    a_type.Field("cameraObj", &MainMenu_SpectatorGroupPlayer::cameraObj);
    a_type.Field("leaderObj", &MainMenu_SpectatorGroupPlayer::leaderObj);
}

void MainMenu_SpectatorGroupPlayer::SetProfile(const std::shared_ptr<Profile>& a_profile, bool a_leader)
{
    ShowProfile(a_profile);
    cameraObj->SetActive(a_leader);
    leaderObj->SetActive(a_leader);
}

} // namespace cb
