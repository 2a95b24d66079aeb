// A player's clan and role, inside a pop-up. A clan mate of higher rank can change the role or exclude the player.
#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Component.h"
#include "playerdata/profile/Profile.h"
#include "playerdata/records/ClanRecords.h"

namespace cb {

class ClanBlazonDisplayer;
class Dropdown;
class LocalizedText;

class ClanMembershipView : public Component {
public:
    static void Describe(Type<ClanMembershipView>& a_type);

    void SetInfos(const std::shared_ptr<Profile>& a_profile);
    // Empty when the player shown has no clan.
    const std::string& ClanGuid() const { return m_clanGuid; }

    // Sends the role that the dropdown shows, if it is a new one. Handing over the lead is confirmed first, so
    // a_onSettled runs either at once or when that question is answered.
    void ApplyRoleChange(const Callback<>& a_onSettled = {});
    // Asks first. An exclusion closes the pop-up.
    void OnPlayerExclude();

    Ref<ClanBlazonDisplayer> clanBlazonDisplayer;
    Ref<LocalizedText> clanText;
    Ref<Node> excludeButton;
    Ref<Dropdown> roleDropdown;
    Ref<LocalizedText> roleDisplayer;

private:
    bool IsEditable() const;
    void OfferRoles();

    std::shared_ptr<Profile> m_profile;
    std::string m_clanGuid;
    std::vector<EClanRole> m_selectableRole; // One for each option of the dropdown; empty while that is hidden.
};

} // namespace cb
