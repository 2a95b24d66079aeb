// What the rows of every list of players share. A row forgets its player when it is hidden.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class OnlineStatusView;
class Profile;
class ProfileAvatar;
class Text;

class PlayerRow : public Component {
public:
    static void Describe(Type<PlayerRow>& a_type);

    // Null until the row is filled.
    const std::shared_ptr<Profile>& GetProfile() const { return m_profile; }
    // Opens the player's card.
    void OnItemClicked();

    Ref<Text> playerName;
    Ref<ProfileAvatar> profileAvatar;
    Ref<OnlineStatusView> onlineStatus; // optional

protected:
    void ShowProfile(const std::shared_ptr<Profile>& a_profile);
    void OnDisable() override;

private:
    std::shared_ptr<Profile> m_profile;
};

// Null, after asking the server, for a player who is not known yet.
std::shared_ptr<Profile> FindOrRequestProfile(const std::string& a_guid);
// The keys of these players' rows.
std::vector<std::string> GuidsOf(const std::vector<std::shared_ptr<Profile>>& a_profiles);

} // namespace cb
