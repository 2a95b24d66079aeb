// A fixture with the HUD over the match world, and no server. The player may deploy on the left half of a 30 by 18
// field.
#pragma once

#include "core/panels/UIManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/AnchoredRect.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/hand/GameCard.h"
#include "match/hud/hand/HandHUD.h"
#include "playerdata/cards/CardManager.h"
#include "tests/match/world/WorldTest.h"

namespace cb {

class HudTest : public WorldTest {
protected:
    // The slots of the hand.
    enum ESlot { Deputy, Colossus, Scarabs, PowderKeg };

    HudTest();

    // A copy of a template of the content, among the panels.
    template <class T>
    static T& Show(std::string_view a_template)
    {
        return core().assetLoader->GetAsset<NodeTemplate>(a_template)->Instantiate<T>(&NodeAt("Panels"));
    }

    // Shows the HUD with the hand dealt, and the income held at its maximum.
    void ShowHud();

    static std::shared_ptr<Card> CardNamed(const std::string& a_name)
    {
        return core().cardManager->GetCardByName(a_name);
    }
    static PlayerManager& player() { return *core().playerManager; }
    static HUDPanel& hud() { return *player().hudPanelRef; }
    static GameCard& card(ESlot a_slot) { return *hud().handHUD->GetCard<GameCard>(a_slot); }

    // Places on the screen: the middle of what is seen of a node, and the pointer that holds a preview over a cell.
    static Vec2 On(std::string_view a_path);
    static Vec2 On(ESlot a_slot) { return On("Card_" + std::to_string(a_slot) + "/Socket"); }
    static Vec2 Over(Vec2 a_cell);

    void Press(Vec2 a_pixel, int a_finger = 0);
    void Move(Vec2 a_pixel, int a_finger = 0);
    void Release(Vec2 a_pixel, int a_finger = 0);
    void Drag(Vec2 a_from, Vec2 a_to);
};

} // namespace cb
