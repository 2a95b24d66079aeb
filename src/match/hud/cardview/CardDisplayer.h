// The one view of a card, in the match's hand and on every screen. The template "CardView" carries it.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <memory>

namespace cb {

class AnchoredRect;
class Card;
class CardLayout;
class Image;
class LocalizedText;

// Only a Collection view marks the cards that can be upgraded.
enum class ECardDisplayPreset { Collection, Ingame, Shop, Timeline, Reward };

class CardDisplayer : public Component {
public:
    enum class EDisplayMode { Normal, Locked, blackened };

    // As a level: the card is shown without one.
    static constexpr uint8_t kNoLevel = 255;

    static void Describe(Type<CardDisplayer>& a_type);
    static std::string NameKeyOf(const Card& a_card);

    // Levels count from 0. Without a card, a placeholder is shown.
    virtual void SetCardInfos(std::shared_ptr<Card> a_card, uint8_t a_level, ECardDisplayPreset a_preset);
    virtual void CheckIfUpgradable();
    virtual void SetDisplayMode(EDisplayMode a_mode);
    void MarkAsBoosted(bool a_isBoosted);
    // Opens the card's information pop-up.
    void DisplayCardInfo();

    Ref<AnchoredRect> rtrsf;
    Ref<CardLayout> cardLayout;
    Ref<Node> levelObject;
    Ref<Node> lvlUpgradeArrow;
    Ref<LocalizedText> levelText;
    Ref<Image> lvlBackground;
    std::shared_ptr<Card> cardData;
    uint8_t currentLevel = 0;
    Color lvlNormalColor{0, 0.5844f, 1, 1};
    Color lvlUpgradableColor{0, 1, 0.3725f, 1};
    ECardDisplayPreset displayPreset = ECardDisplayPreset::Ingame;

private:
    void ShowCard(const Card& a_card);
    void ShowPlaceholder();
    void ShowLevel(uint8_t a_level);
};

} // namespace cb
