/*
 * Ranks a clan's members and lights the bar that was clicked. OnDisplayMemberInfos stores the clan
 * and its rows, and UpdateWindowInfo then writes the totals, gives each row its points and has
 * SortItems order them. A click on a ClanBtnRankBar comes back to UpdateWindowInfo with that bar's
 * own kind of points.
 */
#include "screens/menu/clan/ClanMemberWindow.h"

#include "core/Logger.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "playerdata/clan/Clan.h"
#include "playerdata/profile/LeagueData.h"
#include "playerdata/profile/Profile.h"
#include "screens/menu/clan/ClanMemberItem.h"
#include "screens/shared/clan/ClanTexts.h"

#include <algorithm>

namespace cb {

void ClanMemberWindow::Describe(Type<ClanMemberWindow>& a_type)
{
    a_type.Field("clanBar", &ClanMemberWindow::clanBar);
    a_type.Field("pvpBar", &ClanMemberWindow::pvpBar);
    a_type.Field("pveBar", &ClanMemberWindow::pveBar);
}

void ClanMemberWindow::OnDisplayMemberInfos(const std::shared_ptr<Clan>& a_clan,
                                            std::vector<Ref<ClanMemberItem>> a_items)
{
    m_clanToDisplayed = a_clan;
    m_clanMemberItems = std::move(a_items);
    UpdateWindowInfo(ETypePoints::story);
}

void ClanMemberWindow::UpdateWindowInfo(ETypePoints a_eTypePoints)
{
    if (m_clanToDisplayed) {
        pvpBar->SetRankTextValue(m_clanToDisplayed->GetMemberRankByLeagueType(LeagueData::EType::pvp));
        pveBar->SetRankTextValue(m_clanToDisplayed->GetMemberRankByLeagueType(LeagueData::EType::pve));
        // Null references must go first, because the loop below and SortItems dereference every
        // row.
        std::erase(m_clanMemberItems, nullptr);
        for (ClanMemberItem* item : m_clanMemberItems) {
            // A row without a profile keeps the points it had.
            if (const std::shared_ptr<Profile>& profile = item->GetProfile())
                item->SetPoints(profile->GetRankByLeagueType(LeagueData::EType::story));
        }
        SortItems();
    } else {
        Logger::Log("Clan is null");
    }
    // The clan bar answers to two kinds, so the first display, which passes story, lights it too.
    clanBar->SetActiveHighlight(a_eTypePoints == ETypePoints::clan || a_eTypePoints == ETypePoints::story);
    pvpBar->SetActiveHighlight(a_eTypePoints == ETypePoints::pvp);
    pveBar->SetActiveHighlight(a_eTypePoints == ETypePoints::pve);
}

void ClanMemberWindow::SortItems()
{
    // Highest first; equal points keep their earlier order. Rows A, B, C with 5, 9, 5 points
    // become B, A, C with ranks 1, 2, 3, so a tie still gets two ranks.
    std::ranges::stable_sort(m_clanMemberItems, std::greater(), &ClanMemberItem::Points);
    uint32_t place = 0;
    for (ClanMemberItem* item : m_clanMemberItems) {
        // Sending each row to the end in turn leaves the nodes in sorted order.
        item->GetNode().MoveToLast();
        item->SetRank(++place);
    }
}

void ClanBtnRankBar::Describe(Type<ClanBtnRankBar>& a_type)
{
    a_type.Field("rankText", &ClanBtnRankBar::rankText);
    a_type.Field("highlight", &ClanBtnRankBar::highlight);
    a_type.Field("clanMemberWindow", &ClanBtnRankBar::clanMemberWindow);
    a_type.Field("emojiSpriteName", &ClanBtnRankBar::emojiSpriteName);
    a_type.Field("eTypePoints", &ClanBtnRankBar::eTypePoints);
    a_type.Action("OnClickItem", &ClanBtnRankBar::OnClickItem);
}

void ClanBtnRankBar::OnClickItem()
{
    clanMemberWindow->UpdateWindowInfo(eTypePoints);
}

void ClanBtnRankBar::SetActiveHighlight(bool a_isActive)
{
    highlight->SetActive(a_isActive);
}

void ClanBtnRankBar::SetRankTextValue(uint32_t a_value)
{
    rankText->SetText(PointsText(a_value, emojiSpriteName));
}

} // namespace cb
