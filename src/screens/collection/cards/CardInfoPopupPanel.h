// One card in full, with the way to upgrade it or to get it.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/views/CollectionViews.h"

namespace cb {

class ArtDisplayer;
class Button;
class BuyButtonGroup;
class CharacInfoDisplayer;
class Image;
class LocalizedText;
class PieceGauge;
class PopOver;
class Sprite;
class Text;
struct RaritySpritesData;
struct UpgradeData;

class CardInfoPopupPanel : public UIPanel, public CardInfoView {
public:
    enum class EButtonMode { None, Upgrade, YesNo, Shop, Story };

    static void Describe(Type<CardInfoPopupPanel>& a_type);
    // Shows the pop-up on a card, if it is loaded.
    static void Open(std::shared_ptr<Card> a_card, uint8_t a_level, bool a_displayUpgradeButton,
                     std::shared_ptr<ShopProduct> a_shopProduct);

    void OnDisplay() override;
    void OnHide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void SetCardToDisplay(std::shared_ptr<Card> a_card, uint8_t a_level, bool a_displayUpgradeButton,
                          std::shared_ptr<ShopProduct> a_shopProduct) override;
    void UpgradeFeedback(const std::string& a_xpToNotify) override;
    void ClosePopup();

    // Shows what the next level adds and, when the pieces suffice, asks whether to upgrade.
    void DisplayPlayerDiff();
    void HidePlayerDiff();
    void YesClick();
    void DisplayNotEnoughtCards();
    void UpgradeCard();
    void DisplayShopDetail();

    Ref<LocalizedText> nameText;
    Ref<ArtDisplayer> artDisplayer;
    Ref<Image> frameImage;
    Ref<LocalizedText> descriptionText;
    Ref<Image> archetypeImage;
    Ref<LocalizedText> archetypeText;
    Ref<LocalizedText> categoryText;
    Ref<Text> incomeText;
    Ref<CharacInfoDisplayer> characInfoDisplayer;
    Ref<PieceGauge> pieceGauge;
    Ref<Image> rarityImg;
    Ref<LocalizedText> rarityText;
    std::shared_ptr<const RaritySpritesData> rarityData;
    Ref<Button> upgradeButton;
    Ref<Image> upgradeButtonImage;
    Ref<LocalizedText> upgradeCostText;
    Ref<Node> locker;
    Ref<Node> upgradeFx;
    Ref<Node> yesNoButtons;
    Ref<LocalizedText> yesBtnText;
    Ref<BuyButtonGroup> buyButtonGroup;
    Ref<Node> cardUnlockedByStoryText;
    std::shared_ptr<const Sprite> enabledSprite;
    std::shared_ptr<const Sprite> disabledSprite;
    std::shared_ptr<const Sprite> lvlMaxDisableSprite;
    std::vector<Ref<PopOver>> popovers;

    std::shared_ptr<Card> card;
    uint8_t level = 0;
    bool displayUpgradeButton = false;

private:
    // Null at the last level, and for a card that is not owned.
    const UpgradeData* NextStep() const;
    bool HasEnoughPieces() const;
    // The block that the card calls for while no question is asked.
    EButtonMode RestingMode() const;

    void OnUpgradeClicked();
    void ShowIdentity();
    void RefreshProgress();
    void RefreshName();
    void RefreshButton();
    void SetButtonMode(EButtonMode a_mode);
    void SetActivePlayerDiff(bool a_isActive);

    std::shared_ptr<ShopProduct> m_shopProduct;
    std::shared_ptr<Card> m_upgradingCard; // The pop-up may show another card by the time the server answers.
    bool m_showsLevel = false;
    bool m_showDiff = false;
};

} // namespace cb
