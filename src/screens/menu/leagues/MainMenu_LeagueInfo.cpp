/*
 * Opens and closes the ladder's window by tweening its position, scale and alpha. Display puts the
 * node at the pressed point and slides it to the anchored origin. Both Display and Hide end in
 * SetOpen, which switches the input state at once and lets the visuals follow.
 */
#include "screens/menu/leagues/MainMenu_LeagueInfo.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/menu/leagues/LeagueLadder.h"

namespace cb {
namespace {

constexpr float kClosedScale = 0.4f;
constexpr float kMoveSeconds = 0.25f;
constexpr float kFadeInSeconds = 0.15f;

} // namespace

void MainMenu_LeagueInfo::Describe(Type<MainMenu_LeagueInfo>& a_type)
{
    a_type.Field("ladder", &MainMenu_LeagueInfo::ladder);
    a_type.Field("rtrsf", &MainMenu_LeagueInfo::rtrsf);
    a_type.Field("closeButton", &MainMenu_LeagueInfo::closeButton);
    a_type.Field("canvasGroup", &MainMenu_LeagueInfo::canvasGroup);
    a_type.Action("Hide", &MainMenu_LeagueInfo::Hide);
}

void MainMenu_LeagueInfo::OnCreate()
{
    // The same scale and alpha that SetOpen closes to, so the first Display grows from 0.4 like
    // the later ones.
    GetNode().SetUniformScale(kClosedScale);
    canvasGroup->alpha = 0;
    canvasGroup->blocksPointers = false;
}

void MainMenu_LeagueInfo::Display(Vec2 a_startPosition)
{
    GetNode().SetWorldPosition(a_startPosition);
    // Ends a slide left over from an earlier Display, which would pull against the new one.
    // SetOpen only stops the tweens of the node and the canvas group.
    KillTweens(*rtrsf);
    TweenTo(*rtrsf, &AnchoredRect::Position, &AnchoredRect::SetPosition, Vec2(0), kMoveSeconds);
    SetOpen(true);
}

void MainMenu_LeagueInfo::Hide()
{
    SetOpen(false);
}

void MainMenu_LeagueInfo::SetOpen(bool a_isOpen)
{
    closeButton->SetActive(a_isOpen);
    // Not left to the end of the fade, so a closing window lets presses through while it is still
    // visible.
    canvasGroup->blocksPointers = a_isOpen;
    KillTweens(GetNode());
    KillTweens(*canvasGroup);
    TweenScale(GetNode(), a_isOpen ? 1 : kClosedScale, kMoveSeconds);
    TweenField(*canvasGroup, "alpha", a_isOpen ? 1 : 0, a_isOpen ? kFadeInSeconds : kMoveSeconds);
}

} // namespace cb
