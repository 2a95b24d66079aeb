/*
 * Shows one seat of the group and acts on its clicks. SetProfile fills in the player's details,
 * and SetState picks one of three looks, Empty, Waiting or Full, to which RefreshVisual animates.
 * The cross button serves both to invite and to remove, and m_currentState decides which. The
 * profile has to be set before the state, since the state Empty clears the profile.
 */
#include "screens/menu/group/MainMenu_GroupPlayerSlot.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "core/widgets/ProfileAvatar.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/profile/Profile.h"
#include "screens/menu/group/SeatBubble.h"
#include "screens/menu/home/LevelGate.h"
#include "screens/menu/player/ProfileEditor.h"
#include "screens/shared/clan/ClanBlazonDisplayer.h"

namespace cb {
namespace {

constexpr float kSeconds = 0.5f;
constexpr float kPoleSeconds = 0.25f;
constexpr Color kInviteColor{0.2666667f, 0.7490196f, 1, 1};
constexpr Color kExcludeColor{1, 0, 0, 1};

} // namespace

void MainMenu_GroupPlayerSlot::Describe(Type<MainMenu_GroupPlayerSlot>& a_type)
{
    a_type.Field("avatar", &MainMenu_GroupPlayerSlot::avatar);
    a_type.Field("playerName", &MainMenu_GroupPlayerSlot::playerName);
    a_type.Field("leaderIconAnim", &MainMenu_GroupPlayerSlot::leaderIconAnim);
    a_type.Field("playerClanBlazonDisplayer", &MainMenu_GroupPlayerSlot::playerClanBlazonDisplayer);
    a_type.Field("infoPopover", &MainMenu_GroupPlayerSlot::infoPopover);
    a_type.Field("groupButton", &MainMenu_GroupPlayerSlot::groupButton);
    a_type.Field("groupButton_DottedBackground", &MainMenu_GroupPlayerSlot::groupButton_DottedBackground);
    a_type.Field("groupButton_BlackBackground", &MainMenu_GroupPlayerSlot::groupButton_BlackBackground);
    a_type.Field("groupButton_MainColor", &MainMenu_GroupPlayerSlot::groupButton_MainColor);
    a_type.Field("groupButton_Cross", &MainMenu_GroupPlayerSlot::groupButton_Cross);
    a_type.Field("topTrsf", &MainMenu_GroupPlayerSlot::topTrsf);
    a_type.Field("pole_MidTrsf", &MainMenu_GroupPlayerSlot::pole_MidTrsf);
    a_type.Field("pole_UpTrsf", &MainMenu_GroupPlayerSlot::pole_UpTrsf);
    a_type.Field("avatarTrsf", &MainMenu_GroupPlayerSlot::avatarTrsf);
    a_type.Field("watingTrsf", &MainMenu_GroupPlayerSlot::watingTrsf);
    a_type.Action("OnCrossButtonClicked", &MainMenu_GroupPlayerSlot::OnCrossButtonClicked);
    a_type.Action("DisplayPlayerEditPopupPanel", &MainMenu_GroupPlayerSlot::DisplayPlayerEditPopupPanel);
}

void MainMenu_GroupPlayerSlot::SetProfile(const std::shared_ptr<Profile>& a_profile)
{
    m_profile = a_profile;
    // Without a profile the old name and avatar stay as drawn; moving to Empty is what folds them
    // away.
    if (!m_profile)
        return;
    avatar->SetProfile(*m_profile, "KEY_GENERIC_LEVEL");
    playerName->SetLiteral(m_profile->Name());
    playerClanBlazonDisplayer->LoadPreset(m_profile->clanBlazon);
}

void MainMenu_GroupPlayerSlot::SetState(EState a_state)
{
    if (a_state == EState::Empty)
        m_profile = nullptr;
    // Stores the new state and compares the old one, so a repeated update with the same state
    // doesn't start the animation again.
    if (std::exchange(m_currentState, a_state) != a_state)
        RefreshVisual();

    // The lead can pass to the player while the seat stays as it is.
    const bool hasButton = a_state == EState::Empty || Core::Instance().groupManager->IsLeader();
    // Runs on each call, even without a change of state. The button shows on an empty seat for
    // everybody, and on a taken one only for the leader.
    KillTweens(groupButton->GetNode());
    TweenScale(groupButton->GetNode(), hasButton ? 1.0f : 0.0f, kSeconds);
}

void MainMenu_GroupPlayerSlot::RefreshVisual()
{
    const bool isEmpty = m_currentState == EState::Empty;
    const bool isWaiting = m_currentState == EState::Waiting;
    const bool isFull = m_currentState == EState::Full;

    // Ends the sequence of an earlier change, which would otherwise go on pulling the same parts
    // the other way.
    KillTweens(*this);
    // The parts move together. From Empty to Waiting the seat widens from 104 to 232, the button
    // slides from 0 to 95 and goes from blue to red, the cross turns from -45 to 0, and watingTrsf
    // goes from y 100 to -100. The avatar stays at 325 until the seat is Full; then it goes to -35
    // and watingTrsf returns to 100.
    Sequence(*this)
        .Join(TweenField(AnchoredRect::Of(GetNode()), "w", isEmpty ? 104 : 232, kSeconds))
        .Join(TweenField(*groupButton, "x", isEmpty ? 0 : 95, kSeconds))
        .Join(TweenScale(*groupButton_DottedBackground, isEmpty ? 1.0f : 0.0f, kSeconds))
        .Join(TweenScale(*groupButton_BlackBackground, isEmpty ? 0.0f : 1.0f, kSeconds))
        .Join(TweenValue(*this, groupButton_MainColor->color, isEmpty ? kInviteColor : kExcludeColor, kSeconds,
                         [this](const Color& a_color) { groupButton_MainColor->color = a_color; }))
        .Join(TweenRotation(*groupButton_Cross, isEmpty ? -45 : 0, kSeconds))
        .Join(TweenField(*topTrsf, "w", isEmpty ? 0 : 215, kSeconds))
        .Join(TweenScale(topTrsf->GetNode(), isEmpty ? Vec2(0.5f, 0.25f) : Vec2(1), kSeconds))
        .Join(TweenField(*pole_MidTrsf, "y", isEmpty ? 500 : 60, kPoleSeconds))
        .Join(TweenScale(*pole_UpTrsf, isEmpty ? 0.25f : 1.0f, kPoleSeconds))
        .Join(TweenField(*avatarTrsf, "y", isFull ? -35 : 325, kSeconds))
        .Join(TweenScale(avatarTrsf->GetNode(), isFull ? 1.0f : 0.6f, kSeconds))
        .Join(TweenField(*watingTrsf, "y", isWaiting ? -100 : 100, kSeconds))
        .Join(TweenScale(watingTrsf->GetNode(), isWaiting ? 1.0f : 0.6f, kSeconds));
}

void MainMenu_GroupPlayerSlot::OnCrossButtonClicked()
{
    const Core& core = Core::Instance();
    const bool isQueuing = core.tempStorage->WaitingMatchmaking();
    // The order of these tests matters. While matchmaking waits, a Full seat can't be excluded and
    // an Empty one can't invite, but a Waiting one still gets through to Exclude. Outside
    // matchmaking, an Empty seat must also pass the multiplayer gate before the panel opens.
    if (m_currentState == EState::Full && isQueuing)
        Announce::Message("KEY_GROUP_FORBIDDEN_ACTION_EXCLUDE_MATCHMAKING");
    else if (m_currentState != EState::Empty)
        Exclude();
    else if (isQueuing)
        Announce::Message("KEY_GROUP_FORBIDDEN_ACTION_INVITE_MATCHMAKING");
    else if (PassesMultiplayerGate())
        core.uiManager->DisplayPanel("InvitationPanel");
}

void MainMenu_GroupPlayerSlot::Exclude()
{
    // With a profile only the request goes out, and the seat keeps its look until SetState is
    // called. Without one there is no guid to send, so the seat is just emptied on screen.
    if (m_profile)
        Core::Instance().groupManager->RequestPlayerExclusion(m_profile->Guid());
    else
        SetState(EState::Empty);
}

void MainMenu_GroupPlayerSlot::DisplayPlayerEditPopupPanel()
{
    if (m_profile)
        OpenProfileEditor(m_profile);
}

} // namespace cb
