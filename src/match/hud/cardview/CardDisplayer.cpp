/*
 * Fills a card layout from a card's data, or from a placeholder when there is no card.
 * SetCardInfos is the entry point: it stores the card and the preset, draws the face, then shows
 * the level and checks for an upgrade. Both kinds of face go through ShowFace, which overwrites
 * what the last card left, so one displayer can be reused. Many layout parts are optional and are
 * skipped when absent.
 */
#include "match/hud/cardview/CardDisplayer.h"

#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "core/localization/LocalizedText.h"
#include "core/panels/UIManager.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardLayout.h"
#include "playerdata/DisplayAssets.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/views/CollectionViews.h"

namespace cb {
namespace {

constexpr Color kBlackenedTint{0.3125f, 0.3125f, 0.3125f, 1};

// Accepts null, so that callers need not check the optional parts of a layout.
void Show(Node* a_node, bool a_isShown)
{
    if (a_node)
        a_node->SetActive(a_isShown);
}

void SetSprite(Image* a_image, std::shared_ptr<const Sprite> a_sprite)
{
    // A null sprite is still assigned, which clears the picture of the card shown before.
    if (a_image)
        a_image->sprite = std::move(a_sprite);
}

// What a card and the placeholder both show.
struct Face {
    EArchetype archetype;
    std::shared_ptr<const Sprite> portrait;
    std::string cost;
    std::string nameKey;
    // False by default, so the placeholder also turns off effects left on by a legendary card.
    bool isLegendary = false;
};

void ShowFace(const CardLayout& a_layout, const Face& a_face)
{
    const auto archetype = Core::Instance().cardManager->GetArchetypeData(a_face.archetype);
    // Missing archetype data leaves the background and the icon without a sprite, but the rest of
    // the face is still filled.
    SetSprite(a_layout.backgroundImage, archetype ? archetype->background : nullptr);
    SetSprite(a_layout.archetypeImage, archetype ? archetype->icon : nullptr);
    SetSprite(a_layout.portraitImage, a_face.portrait);
    if (a_layout.incomeText)
        a_layout.incomeText->SetText(a_face.cost);
    if (a_layout.nameText)
        a_layout.nameText->SetKey(a_face.nameKey);
    for (Node* effect : a_layout.legendaryVfx)
        Show(effect, a_face.isLegendary);
}

} // namespace

void CardDisplayer::Describe(Type<CardDisplayer>& a_type)
{
    a_type.Field("rtrsf", &CardDisplayer::rtrsf);
    a_type.Field("cardLayout", &CardDisplayer::cardLayout);
    a_type.Optional("levelObject", &CardDisplayer::levelObject);
    a_type.Optional("lvlUpgradeArrow", &CardDisplayer::lvlUpgradeArrow);
    a_type.Optional("levelText", &CardDisplayer::levelText);
    a_type.Optional("lvlBackground", &CardDisplayer::lvlBackground);
    a_type.Field("lvlNormalColor", &CardDisplayer::lvlNormalColor);
    a_type.Field("lvlUpgradableColor", &CardDisplayer::lvlUpgradableColor);
    a_type.Action("DisplayCardInfo", &CardDisplayer::DisplayCardInfo);
}

// Names such as "Card_Deputy" have a short label for the card's face. Any other card shows its own label.
std::string CardDisplayer::NameKeyOf(const Card& a_card)
{
    // The minimum keeps substr within a name shorter than the prefix. "Card_Deputy" loses 5
    // characters and gives "KEY_CARD_LABEL_DEPUTY". The prefix is not compared, only its length is
    // used.
    const size_t prefixLength = std::min(std::string_view("Card_").size(), a_card.name.size());
    const std::string key = "KEY_CARD_LABEL_" + ToUpper(a_card.name.substr(prefixLength));
    // The built key is used only if the localization has it, so a card without a short label still
    // gets a name.
    return LocalizationManager::Instance().Contains(key) ? key : a_card.label;
}

void CardDisplayer::SetCardInfos(std::shared_ptr<Card> a_card, uint8_t a_level, ECardDisplayPreset a_preset)
{
    cardData = std::move(a_card);
    displayPreset = a_preset;
    // The null card is stored as well, so that later calls to CheckIfUpgradable and
    // DisplayCardInfo find no card to work on.
    if (!cardData) {
        ShowPlaceholder();
        return;
    }
    ShowCard(*cardData);
    ShowLevel(a_level);
}

void CardDisplayer::ShowCard(const Card& a_card)
{
    ShowFace(*cardLayout, {.archetype = a_card.archetype,
                           .portrait = a_card.GetPortrait(),
                           .cost = a_card.incomeCost == 0 ? "" : std::to_string(a_card.incomeCost),
                           .nameKey = NameKeyOf(a_card),
                           .isLegendary = a_card.rarity == ERarity::Legendary});
    // The frame depends on rarity, which the placeholder does not have, so it is set here and not
    // in ShowFace.
    const auto rarity = Core::Instance().cardManager->GetRarityData(a_card.rarity);
    SetSprite(cardLayout->frameImage, rarity ? rarity->frame : nullptr);
}

void CardDisplayer::ShowPlaceholder()
{
    const auto portrait = Core::Instance().assetLoader->GetAssetFromBundle<Sprite>("Card_Debug_Null", "graphics/ui");
    ShowFace(*cardLayout, {.archetype = EArchetype::Control, .portrait = portrait, .cost = "X", .nameKey = "-"});
    // The placeholder has no level, so ShowLevel is not called for it.
    Show(levelObject, false);
}

void CardDisplayer::ShowLevel(uint8_t a_level)
{
    Show(levelObject, a_level != kNoLevel);
    // kNoLevel marks a card shown without a level: the label and the arrow are hidden, and
    // currentLevel keeps its old value.
    if (a_level == kNoLevel) {
        Show(lvlUpgradeArrow, false);
        return;
    }
    // Levels count from 0 in the data and from 1 on screen: level 2 is shown as 3.
    if (levelText)
        levelText->SetKey("KEY_GENERIC_LEVEL", {std::to_string(a_level + 1)});
    // Set before the check below, which reads the level from this field.
    currentLevel = a_level;
    CheckIfUpgradable();
}

void CardDisplayer::CheckIfUpgradable()
{
    bool isUpgradable = false;
    // Only an owned card in the collection preset can be upgradable. In other cases the arrow is
    // hidden but the level's background colour is left alone, so a colour set through
    // MarkAsBoosted stays.
    if (cardData && displayPreset == ECardDisplayPreset::Collection && cardData->Owned()) {
        // The entry at the current level holds the price of the next one. With 3 entries, level 3
        // is past the end and cannot be upgraded; the size test must come first, as it guards the
        // index.
        isUpgradable =
            currentLevel < cardData->upgradeData.size() &&
            std::cmp_greater_equal(cardData->PieceCount(), cardData->upgradeData[currentLevel].cardPiecesCost);
        MarkAsBoosted(isUpgradable);
    }
    Show(lvlUpgradeArrow, isUpgradable);
}

void CardDisplayer::SetDisplayMode(EDisplayMode a_mode)
{
    // Both effects are set on every call, so going from one mode to another also removes the look
    // of the previous one.
    cardLayout->SetBlackAndWhite(a_mode == EDisplayMode::Locked);
    if (cardLayout->frameImage)
        cardLayout->frameImage->color = a_mode == EDisplayMode::blackened ? kBlackenedTint : kWhite;
}

void CardDisplayer::MarkAsBoosted(bool a_isBoosted)
{
    if (lvlBackground)
        lvlBackground->color = a_isBoosted ? lvlUpgradableColor : lvlNormalColor;
}

void CardDisplayer::DisplayCardInfo()
{
    if (!cardData)
        return;
    Core& core = Core::Instance();
    // The cast gives null if no panel came back or if it is not a card info view, and then nothing
    // is filled in. The level is looked up by the card's name, so it may differ from the one shown
    // on this displayer.
    if (auto* popup = dynamic_cast<CardInfoView*>(core.uiManager->DisplayPanel("CardInfoPopupPanel")))
        popup->SetCardToDisplay(cardData, core.cardManager->GetCardLevel(cardData->name), true, cardData->shopProduct);
}

} // namespace cb
