// The home screen's settings menu.
#pragma once

#include "screens/menu/home/InfoMenu.h"

namespace cb {

class MainMenu_Settings : public InfoMenu {
public:
    static void Describe(Type<MainMenu_Settings>& a_type);

    // Sets the badge at once; otherwise it would keep its old state until the next resource event.
    void OnDisplay() { Self_ResourcesUpdated(); }
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void OnChatButtonClicked();
    void ShareApp() { AnnounceShared(); }

    Ref<Node> handBadge;

private:
    // Serves both as event handler and as the refresh on display.
    void Self_ResourcesUpdated();
};

} // namespace cb
