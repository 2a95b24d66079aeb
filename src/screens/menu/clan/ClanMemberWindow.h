// The ranking of a clan's members by their stars, under three bars with the clan's totals.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class Clan;
class ClanBtnRankBar;
class ClanMemberItem;
class Text;

class ClanMemberWindow : public Component {
public:
    enum class ETypePoints { pvp, pve, clan, story };

    static void Describe(Type<ClanMemberWindow>& a_type);

    void OnDisplayMemberInfos(const std::shared_ptr<Clan>& a_clan, std::vector<Ref<ClanMemberItem>> a_items);
    // The kind of points only chooses the bar that is lit.
    void UpdateWindowInfo(ETypePoints a_eTypePoints);

    Ref<ClanBtnRankBar> clanBar;
    Ref<ClanBtnRankBar> pvpBar;
    Ref<ClanBtnRankBar> pveBar;

private:
    void SortItems();

    std::shared_ptr<Clan> m_clanToDisplayed;
    std::vector<Ref<ClanMemberItem>> m_clanMemberItems;
};

class ClanBtnRankBar : public Component {
public:
    static void Describe(Type<ClanBtnRankBar>& a_type);

    void OnClickItem();
    void SetActiveHighlight(bool a_isActive);
    void SetRankTextValue(uint32_t a_value);

    Ref<Text> rankText;
    Ref<Node> highlight;
    Ref<ClanMemberWindow> clanMemberWindow;
    std::string emojiSpriteName;
    ClanMemberWindow::ETypePoints eTypePoints = ClanMemberWindow::ETypePoints::clan;
};

} // namespace cb
