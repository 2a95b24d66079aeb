/*
 * Fills a clan's block and passes its member rows to the member window. UpdateClanInfo stores the
 * clan before anything else, since ShowMembers hands that stored clan on. A missing clan takes the
 * same route with an empty list, so the window hears of it as well.
 */
#include "screens/menu/clan/ClanInfoDisplayer.h"

#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/text/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "playerdata/clan/Clan.h"
#include "playerdata/profile/LeagueData.h"
#include "playerdata/profile/Profile.h"
#include "screens/menu/clan/ClanMemberWindow.h"
#include "screens/shared/clan/ClanBlazonDisplayer.h"
#include "screens/shared/clan/ClanTexts.h"

namespace cb {

void ClanInfoDisplayer::Describe(Type<ClanInfoDisplayer>& a_type)
{
    a_type.Field("clanBlazonDisplayer", &ClanInfoDisplayer::clanBlazonDisplayer);
    a_type.Field("clanName", &ClanInfoDisplayer::clanName);
    a_type.Field("statText", &ClanInfoDisplayer::statText);
    a_type.Field("itemTemplate", &ClanInfoDisplayer::itemTemplate);
    a_type.Field("scrollRect", &ClanInfoDisplayer::scrollRect);
    a_type.Field("clanMemberWindow", &ClanInfoDisplayer::clanMemberWindow);
    a_type.Field("totalStarText", &ClanInfoDisplayer::totalStarText);
    a_type.Field("regionText", &ClanInfoDisplayer::regionText);
}

void ClanInfoDisplayer::UpdateClanInfo(const std::shared_ptr<Clan>& a_clan)
{
    m_displayedClan = a_clan;
    if (!a_clan) {
        clanBlazonDisplayer->LoadPreset(std::nullopt);
        clanName->SetText("-");
        statText->SetText("-");
        ShowMembers({});
        return;
    }

    clanBlazonDisplayer->LoadPreset(a_clan->blazon);
    clanName->SetLiteral(a_clan->name);
    regionText->SetText(Literal(a_clan->localization));

    const std::vector<std::shared_ptr<Profile>> members = a_clan->GetMemberProfiles();
    // Counts the members before ShowMembers drops the uninitialized ones, so the figure can be
    // higher than the number of rows.
    statText->SetText(Format("{0} {1}/{2}", Loc("KEY_CLAN_MEMBERS"), members.size(), Clan::kMaxMemberCount));
    totalStarText->SetText(PointsText(a_clan->GetMemberRankByLeagueType(LeagueData::EType::story)));
    ShowMembers(members);
    scrollRect->ScrollToTop();
}

void ClanInfoDisplayer::ShowMembers(std::vector<std::shared_ptr<Profile>> a_members)
{
    // Done before the keys are set, so that the keys and the loop below cover the same members and
    // no row is left unfilled.
    std::erase_if(a_members, std::not_fn(&Profile::initialized));
    m_memberItems.SetKeys(*itemTemplate, GuidsOf(a_members));
    std::vector<Ref<ClanMemberItem>> items;
    for (const std::shared_ptr<Profile>& member : a_members) {
        ClanMemberItem& item = m_memberItems[member->Guid()];
        items.emplace_back(&item);
        // The row is already in the list, so its size is the position counted from 1. If the
        // second of three members is uninitialized, the other two get 1 and 2.
        item.SetProfile(static_cast<uint32_t>(items.size()), member);
    }
    clanMemberWindow->OnDisplayMemberInfos(m_displayedClan, std::move(items));
}

} // namespace cb
