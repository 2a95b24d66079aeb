/*
 * Shows a player's clan, blazon and role, and lets a clan mate of higher rank edit the membership.
 * SetInfos chooses between a plain role label and the dropdown, and OfferRoles fills the dropdown
 * in step with m_selectableRole. ApplyRoleChange reads the choice back through that list, where
 * empty means that there is nothing to send.
 */
#include "screens/shared/clan/ClanMembershipView.h"

#include "core/localization/LocalizedText.h"
#include "core/panels/UIPanel.h"
#include "core/popups/PopUpPanel.h"
#include "engine/scene/Type.h"
#include "engine/text/RichText.h"
#include "engine/ui/Dropdown.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/shared/clan/ClanBlazonDisplayer.h"
#include "screens/shared/clan/ClanTexts.h"

namespace cb {
namespace {

// In the order of EClanRole; the options name them as the game's rules do, in every language.
constexpr std::pair<EClanRole, std::string_view> kOfferedRoles[] = {
    {EClanRole::Recruit, "Recruit"}, {EClanRole::Lieutenant, "Lieutenant"}, {EClanRole::Leader, "Leader"}};

} // namespace

void ClanMembershipView::Describe(Type<ClanMembershipView>& a_type)
{
    a_type.Field("clanBlazonDisplayer", &ClanMembershipView::clanBlazonDisplayer);
    a_type.Field("clanText", &ClanMembershipView::clanText);
    a_type.Field("excludeButton", &ClanMembershipView::excludeButton);
    a_type.Field("roleDropdown", &ClanMembershipView::roleDropdown);
    a_type.Field("roleDisplayer", &ClanMembershipView::roleDisplayer);
    a_type.Action("OnPlayerExclude", &ClanMembershipView::OnPlayerExclude);
}

void ClanMembershipView::SetInfos(const std::shared_ptr<Profile>& a_profile)
{
    m_profile = a_profile;
    // A copy, so the view keeps to the clan it showed even if the shared profile changes later.
    m_clanGuid = Require(a_profile.get()).clanGuid;
    const bool hasClan = !m_clanGuid.empty();
    if (hasClan)
        clanText->SetText(Literal(m_profile->clanName));
    else
        clanText->SetKey("KEY_CLAN_NO_CLAN");
    clanBlazonDisplayer->LoadPreset(hasClan ? m_profile->clanBlazon : std::nullopt);
    roleDisplayer->SetKey(RoleKey(m_profile->clanRole));

    const bool isEditable = IsEditable();
    roleDisplayer->SetActive(hasClan && !isEditable);
    roleDropdown->SetActive(isEditable);
    excludeButton->SetActive(isEditable);
    // Emptied on each call, so that roles offered for the player shown before cannot be applied to
    // this one.
    m_selectableRole.clear();
    if (isEditable)
        OfferRoles();
}

bool ClanMembershipView::IsEditable() const
{
    // The rank must be strictly lower: a Lieutenant can edit a Recruit but not another Lieutenant.
    // This also keeps players from editing themselves, as their rank equals their own.
    return !m_clanGuid.empty() && m_clanGuid == Self().clanGuid && m_profile->clanRole < Self().clanRole;
}

void ClanMembershipView::OfferRoles()
{
    std::vector<std::string> options;
    int selected = 0;
    for (const auto& [role, name] : kOfferedRoles) {
        // Relies on the table's rising order. For a Lieutenant the loop ends at Leader, which
        // leaves Recruit and Lieutenant as options 0 and 1.
        if (role > Self().clanRole)
            break;
        // The size before the option is added is the index it will get: with Recruit already in,
        // Lieutenant becomes 1.
        if (role == m_profile->clanRole)
            selected = static_cast<int>(options.size());
        options.emplace_back(name);
        // Added along with the option, so one index serves both lists.
        m_selectableRole.push_back(role);
    }
    roleDropdown->SetOptions(std::move(options));
    roleDropdown->SetValue(selected);
}

void ClanMembershipView::ApplyRoleChange(const Callback<>& a_onSettled)
{
    // The viewer's clan is compared again, since it may have changed after SetInfos filled the
    // list.
    if (m_selectableRole.empty() || m_clanGuid != Self().clanGuid)
        return a_onSettled();
    const EClanRole chosen = m_selectableRole.at(static_cast<size_t>(roleDropdown->GetValue()));
    if (chosen == m_profile->clanRole)
        return a_onSettled();

    // Only a Leader who picks Leader for someone else gets the question below. Other changes are
    // sent at once, with the role as its number.
    if (chosen != EClanRole::Leader || Self().clanRole != EClanRole::Leader) {
        Api().RequestAPI(EApiRequest::UpdateClanRole, {m_profile->Guid()},
                         {{"newClanRole", std::to_string(static_cast<int>(chosen))}});
        return a_onSettled();
    }
    // Holds its own copies of the guid and the callback, so the answer concerns this player even
    // if the view shows another by then. A refusal sends nothing but still runs a_onSettled.
    const auto handOver = [guid = m_profile->Guid(), a_onSettled](PopUpPanel::EResponse a_response) {
        if (a_response == PopUpPanel::EResponse::Valid)
            Api().RequestAPI(EApiRequest::UpdateClanLeader, {guid});
        a_onSettled();
    };
    Announce::Popup({"KEY_GENERIC_WARNING",
                     "KEY_CLAN_NEW_LEADER_CONFIRMATION_MESSAGE",
                     700,
                     400,
                     "KEY_GENERIC_YES",
                     "KEY_GENERIC_NO",
                     {*this, handOver},
                     {Literal(m_profile->Name())}});
}

void ClanMembershipView::OnPlayerExclude()
{
    // The action has no one to act on until SetInfos has given a profile.
    if (!m_profile)
        return;
    const auto exclude = [this, guid = m_profile->Guid()](PopUpPanel::EResponse a_response) {
        if (a_response != PopUpPanel::EResponse::Valid)
            return;
        Api().RequestAPI(EApiRequest::DeleteClanMember, {guid});
        // Emptied before the panel is hidden, so that an ApplyRoleChange made as the pop-up closes
        // sends no role for the excluded player.
        m_selectableRole.clear();
        Require(GetNode().GetInParents<UIPanel>()).HideSelf();
    };
    Announce::Popup({"KEY_CLAN_EXCLUDE_CONFIRMATION_TITLE",
                     "KEY_CLAN_EXCLUDE_CONFIRMATION_MESSAGE",
                     600,
                     400,
                     "KEY_GENERIC_YES",
                     "KEY_GENERIC_NO",
                     {*this, exclude},
                     {Literal(m_profile->Name())}});
}

} // namespace cb
