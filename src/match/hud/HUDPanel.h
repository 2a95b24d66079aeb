// What the player plays with during a match: the hand, the boosters, the pings, the income gauge and the map button.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class AnchoredRect;
class BoosterHUD;
class EmojiHUD;
class HandHUD;
class IncomeDisplayer;

class HUDPanel : public UIPanel {
public:
    static constexpr int kHandOnLeft = 1;
    static constexpr int kHandOnRight = 2;

    static void Describe(Type<HUDPanel>& a_type);

    void OnDisplay() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    // Runs the hand's cooldowns; the player manager calls it each frame.
    void Manage();
    // The map button and the quick views follow the income gauge. Hiding the cards cancels the selected one; the ping
    // column is left as it is.
    void DisplayParts(bool a_displayCards, bool a_displayBoosters, bool a_displayIncome);
    // Moves the columns and the corner widgets, and tells the camera what they cover. Other values change nothing.
    void ChangeCardSide(int a_side);

    // Shows the ping cards in place of the hand, or the hand again.
    void DisplayEmojiInterface(bool a_display);
    void SwitchEmojiInterface();
    void DisplayEmojisSwitch(bool a_display);

    void OnAttackButtonClicked();
    void OnSpectatorQuit();
    // These two go round the player manager's own lists of entities.
    void OnQuickDefenseViewClicked();
    void OnQuickAttackViewClicked();

    Ref<HandHUD> handHUD;
    Ref<BoosterHUD> boosterHUD;
    Ref<EmojiHUD> emojiHUD;
    Ref<IncomeDisplayer> incomeDisplayer;
    Ref<Node> stratMapButton;
    Ref<Node> overtimeBorder;
    Ref<Node> attackPopup; // Its origin is its tip: put that at a screen position with SetWorldPosition.
    Ref<Node> spectatorBar;
    Ref<AnchoredRect> mapWindow; // The map between the columns: a card held near its edges scrolls the camera.

private:
    void OnSelfPlayerUpdate();
    void RefreshColumns();
    void RefreshCameraBounds();

    int m_quickDefenseViewIndex = 0;
    int m_quickAttackViewIndex = 0;
    bool m_displayCards = true;
    bool m_displayEmojis = false;
    bool m_isHandOnRight = false;
    float m_boundsRatio = 0; // The screen ratio that the camera was last told about.
};

} // namespace cb
