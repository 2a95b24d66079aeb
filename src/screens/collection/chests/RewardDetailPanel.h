// Shows what a chest holds at the player's level, before it is unlocked or bought.
// One line of the preview.
#pragma once

#include "core/panels/UIPanel.h"
#include "engine/scene/Component.h"
#include "screens/collection/chests/ChestContents.h"

#include <optional>

namespace cb {

class BuyButtonGroup;
class CardDisplayer;
class ChestObject;
class LocalizedText;
class ShopProduct;
class Text;

class RewardDetailPanel_Item : public Component {
public:
    static void Describe(Type<RewardDetailPanel_Item>& a_type);

    // Without a range, the line is hidden.
    void SetTextCount(const std::optional<ChestContents::Range>& a_range);

    Ref<Text> countText;
};

// The cards that a chest's pieces can be of.
class RewardDetail_PoolPopUp : public Component {
public:
    static void Describe(Type<RewardDetail_PoolPopUp>& a_type);

    void SetPool(const std::vector<std::string>& a_cardNames);

    Ref<CardDisplayer> cardTemplate;

private:
    std::vector<Ref<CardDisplayer>> m_cardPoolObjects;
};

class RewardDetailPanel : public UIPanel {
public:
    static void Describe(Type<RewardDetailPanel>& a_type);

    // Neither displays the panel.
    void SetDataUnlockChest(const std::string& a_chestName, int a_chestId);
    void SetDataBuyChest(std::shared_ptr<ShopProduct> a_product);

    void InputRegister() override;
    void InputUnregister() override;

    void ClickUnlockedSlottableChest();
    void ClickInfo();
    // Closes the card pool if it is open, and otherwise the panel.
    void ClosePanel();

    std::vector<Ref<RewardDetailPanel_Item>> rarityCards; // By ERarity.
    Ref<RewardDetailPanel_Item> thuneItem;
    Ref<RewardDetailPanel_Item> mojoItem;
    Ref<RewardDetailPanel_Item> totalCardPieceItem;
    Ref<Node> poolInfoBtn;
    Ref<ChestObject> chestObject;
    Ref<LocalizedText> lvlText;
    Ref<LocalizedText> chestNameTxt;
    Ref<RewardDetail_PoolPopUp> poolPopUp;
    Ref<Node> unlockedBtn;
    Ref<BuyButtonGroup> purchaseChestBtnGroup;

private:
    void SetChestData(const std::string& a_chestName);

    int m_chestId = 0;
    std::vector<std::string> m_cardPool;
};

} // namespace cb
