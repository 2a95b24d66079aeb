/*
 * Adds a hand badge, a chat button with sound and a share button to the common menu. The badge
 * follows the new cards in TempStorage through an event, and the base class handles its own
 * events.
 */
#include "screens/menu/home/MainMenu_Settings.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "engine/scene/Type.h"
#include "playerdata/TempStorage.h"

namespace cb {

void MainMenu_Settings::Describe(Type<MainMenu_Settings>& a_type)
{
    a_type.Base<InfoMenu>();
    a_type.Field("handBadge", &MainMenu_Settings::handBadge);
    a_type.Action("OnChatButtonClicked", &MainMenu_Settings::OnChatButtonClicked);
    a_type.Action("ShareApp", &MainMenu_Settings::ShareApp);
}

void MainMenu_Settings::RegisterEvents()
{
    InfoMenu::RegisterEvents();
    Core::Instance().eventManager->RegisterEvent("Self_ResourcesUpdated", *this,
                                                 &MainMenu_Settings::Self_ResourcesUpdated);
}

// Removes this class's handlers first and then lets the base class finish, the reverse of
// registering.
void MainMenu_Settings::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
    InfoMenu::UnregisterEvents();
}

// The chat is opened first and its result picks the sound, so a player without a clan hears the
// error.
void MainMenu_Settings::OnChatButtonClicked()
{
    PlayUiSound(OpenChat() ? "NormalClick" : "Error");
}

void MainMenu_Settings::Self_ResourcesUpdated()
{
    handBadge->SetActive(!Core::Instance().tempStorage->newCardsUnlocked.empty());
}

} // namespace cb
