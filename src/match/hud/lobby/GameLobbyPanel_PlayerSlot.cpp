/*
 * Shows one player in the lobby and moves the banner between rolled up and unrolled. SetProfile
 * writes the avatar, the name and the team's colour at once, while SetState stores the status and
 * starts an animation only when it differs from the last one. RefreshVisual works out the end
 * values from the stored status alone.
 */
#include "match/hud/lobby/GameLobbyPanel_PlayerSlot.h"

#include "core/Core.h"
#include "core/widgets/ProfileAvatar.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/players/TeamManager.h"

namespace cb {

void GameLobbyPanel_PlayerSlot::Describe(Type<GameLobbyPanel_PlayerSlot>& a_type)
{
    a_type.Field("avatar", &GameLobbyPanel_PlayerSlot::avatar);
    a_type.Field("playerName", &GameLobbyPanel_PlayerSlot::playerName);
    a_type.Field("teamImage", &GameLobbyPanel_PlayerSlot::teamImage);
    a_type.Field("containerTrsf", &GameLobbyPanel_PlayerSlot::containerTrsf);
    a_type.Field("waitingTrsf", &GameLobbyPanel_PlayerSlot::waitingTrsf);
    a_type.Field("blazonTrsf", &GameLobbyPanel_PlayerSlot::blazonTrsf);
}

void GameLobbyPanel_PlayerSlot::SetProfile(const PlayerInfo& a_profile)
{
    a_profile.ShowAvatar(*avatar);
    playerName->SetLiteral(a_profile.name);
    teamImage->color = Core::Instance().teamManager->GetTeamColor(a_profile.teamId);
}

void GameLobbyPanel_PlayerSlot::SetState(PlayerInfo::EStatus a_state)
{
    // The new status is stored before RefreshVisual reads it, and a repeated status does not
    // restart the animation. The first Disconnected changes nothing either, as that is the initial
    // value.
    if (std::exchange(m_state, a_state) != a_state)
        RefreshVisual();
}

void GameLobbyPanel_PlayerSlot::RefreshVisual()
{
    constexpr float kSeconds = 0.5f;
    // Only Connected unrolls the banner, to a height of 375; any other status rolls it up to 0.
    const bool isUnrolled = m_state == PlayerInfo::EStatus::Connected;
    const Vec2 size(325, isUnrolled ? 375 : 0);
    // A status that changes again within the half second would otherwise leave two sequences
    // pulling the same rectangles to different ends.
    KillTweens(*this);
    Sequence(*this)
        .Join(TweenTo(*containerTrsf, &AnchoredRect::BaseSize, &AnchoredRect::SetBaseSize, size, kSeconds))
        .Join(TweenTo(*waitingTrsf, &AnchoredRect::Y, &AnchoredRect::SetY, isUnrolled ? -20 : 10, kSeconds))
        .Join(TweenScale(waitingTrsf->GetNode(), Vec2(1, isUnrolled ? 0.5f : 1), kSeconds))
        .Join(TweenScale(*blazonTrsf, 1, kSeconds));
}

} // namespace cb
