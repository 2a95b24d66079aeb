/*
 * Opens and closes the menu from which a player can quit the match, and moves the sound between
 * two snapshots along with it. Declining to quit goes back through DisplayMenuCanvas, so that the
 * menu and the sound change together.
 */
#include "match/hud/pause/GameMenuPanel.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "match/GameMode.h"

namespace cb {

void GameMenuPanel::Describe(Type<GameMenuPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("menuObj", &GameMenuPanel::menuObj);
    a_type.Field("menuButtonRtrsf", &GameMenuPanel::menuButtonRtrsf);
    a_type.Field("changingLowpassAudioDuration", &GameMenuPanel::changingLowpassAudioDuration);
    a_type.Action("DisplayMenuCanvas", &GameMenuPanel::DisplayMenuCanvas);
    a_type.Action("OnQuitChoiceButtonClicked", &GameMenuPanel::OnQuitChoiceButtonClicked);
}

void GameMenuPanel::DisplayMenuCanvas(bool a_value)
{
    menuObj->SetActive(a_value);
    Core::Instance().audioManager->SnapshotTransitionTo(a_value ? "paused" : "unpaused", changingLowpassAudioDuration);
}

void GameMenuPanel::OnQuitChoiceButtonClicked(bool a_value)
{
    if (a_value)
        GameMode::Leave(GameMode::EExitReason::Quit);
    else
        DisplayMenuCanvas(false);
}

void GameMenuPanel::SetMenuButtonSide(bool a_isLeft)
{
    // Anchors, pivot and position work as one: with both anchors and the pivot on the same corner,
    // a position of zero sets the button flush into it. True gives (1, 0), the bottom right.
    const Vec2 corner(a_isLeft ? 1 : 0, 0);
    menuButtonRtrsf->SetAnchors(corner, corner);
    menuButtonRtrsf->SetPivot(corner);
    menuButtonRtrsf->SetPosition(Vec2(0));
}

} // namespace cb
