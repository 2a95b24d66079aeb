/*
 * Fills one leaderboard row from ready-made values and tints its three texts when the row belongs
 * to the local player.
 */
#include "screens/menu/battle/MainMenu_MatchLeaderboardItem.h"

#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Text.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {

void MainMenu_MatchLeaderboardItem::Describe(Type<MainMenu_MatchLeaderboardItem>& a_type)
{
    a_type.Field("rtrsf", &MainMenu_MatchLeaderboardItem::rtrsf);
    a_type.Field("placeText", &MainMenu_MatchLeaderboardItem::placeText);
    a_type.Field("playerNameText", &MainMenu_MatchLeaderboardItem::playerNameText);
    a_type.Field("scoreText", &MainMenu_MatchLeaderboardItem::scoreText);
    a_type.Field("fade", &MainMenu_MatchLeaderboardItem::fade);
}

void MainMenu_MatchLeaderboardItem::SetData(int a_place, const std::string& a_playerName, const std::string& a_score,
                                            const std::string& a_playerGuid)
{
    constexpr Color kSelfColor = Color::FromRgba(0x00ff96ff);
    // Widening to 64 bits before the addition keeps it from overflowing; place 0 reads "#1".
    placeText->SetText(Format("#{0}", int64_t{a_place} + 1));
    playerNameText->SetLiteral(a_playerName);
    scoreText->SetText(a_score);
    // The GUID decides, not the name. Both outcomes assign a colour, so a row filled again for
    // another player loses the highlight.
    placeText->color = playerNameText->color = scoreText->color = a_playerGuid == Self().Guid() ? kSelfColor : kWhite;
}

} // namespace cb
