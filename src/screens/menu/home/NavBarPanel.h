// The bar under every menu screen, whose tabs change the start mode's state.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/views/SocialViews.h"

namespace cb {

class AnchoredRect;
class CurrencyTab;
class InfoMenu;

class NavBarPanel : public UIPanel, public ChatBadgeView {
public:
    enum class ETabState { None, Shop, HandEdit, MainMenu, Clan };

    static void Describe(Type<NavBarPanel>& a_type);
    // Null outside the start mode.
    static NavBarPanel* Find();

    void OnLoad() override;
    void OnDisplay() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    // What a press on a tab does, by the class name of its state.
    void OnTabChange(std::string_view a_stateName);
    // For a tab's state to call when it is entered.
    void ChangeSelectedTab(ETabState a_state);

    void OnChatButtonClicked();
    void OnChatMessageReceived() override;

    Ref<InfoMenu> infoMenu;
    Ref<AnchoredRect> selectionRtrsf;
    Ref<AnchoredRect> shopTab;
    Ref<AnchoredRect> handEditTab;
    Ref<AnchoredRect> mainMenuTab;
    Ref<AnchoredRect> clanTab;
    Ref<Node> shopBadge;
    Ref<Node> handBadge;
    Ref<CurrencyTab> currencyTab; // The one bar of every tab, the home's too.

private:
    void Self_ResourcesUpdated();
    void MoveMarker(Vec2 a_anchor);
};

} // namespace cb
