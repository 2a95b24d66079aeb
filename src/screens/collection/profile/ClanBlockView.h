// What the profile's pop-up asks of the block that shows a player's clan, which belongs to the clan's screens.
#pragma once

#include <memory>

namespace cb {

class Profile;

class ClanBlockView {
public:
    virtual ~ClanBlockView() = default;

    virtual void SetInfos(std::shared_ptr<Profile> a_profile) = 0;
    // Applies a change of role, if one was chosen.
    virtual void Close() = 0;
};

} // namespace cb
