// The way from the social screens to the profile pop-up.
#pragma once

#include <memory>

namespace cb {

class Profile;

// Its clan block shows this player.
void OpenProfileEditor(const std::shared_ptr<Profile>& a_profile);

} // namespace cb
