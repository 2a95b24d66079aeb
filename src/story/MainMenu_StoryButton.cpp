/*
 * Registers the button's press as an action under its own name; a press asks whichever mode is
 * current to change to "StoryState".
 */
#include "story/MainMenu_StoryButton.h"

#include "core/Core.h"
#include "core/modes/AbstractMode.h"
#include "core/modes/ModeManager.h"
#include "engine/scene/Type.h"

namespace cb {

void MainMenu_StoryButton::Describe(Type<MainMenu_StoryButton>& a_type)
{
    a_type.Action("OnButtonPressed", &MainMenu_StoryButton::OnButtonPressed);
}

void MainMenu_StoryButton::OnButtonPressed()
{
    Core::Instance().modeManager->CurrentMode()->ChangeState("StoryState");
}

} // namespace cb
