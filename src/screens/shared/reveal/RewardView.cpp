/*
 * Shows one turn at a time. OnDisplay resets the moving parts, opens the panel or starts a new
 * chest where needed, and fills in the picture and texts. The animation then calls the registered
 * actions, which swap the chest's pictures, send the reward on its flight and ask for the next
 * turn. The end of the flight brings in the texts and releases the currency held back for the
 * reward; OnHide does so if the flight never ended. Both empty m_currentReward as they release it,
 * so the second of them finds nothing.
 */
#include "screens/shared/reveal/RewardView.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/cards/Card.h"
#include "playerdata/cards/CardManager.h"
#include "screens/shared/chests/ChestObject.h"
#include "screens/shared/currency/CurrencyTab.h"
#include "screens/shared/reveal/CardPieceGauge.h"
#include "screens/shared/rewards/RewardPicture.h"
#include "screens/shared/rewards/RewardWords.h"

namespace cb {
namespace {

constexpr float kFadeSeconds = 0.5f;

// A booster's gain is a record; a life's may be one too, or a plain number like any other amount.
int32_t AmountOf(const std::string& a_value)
{
    // "12" is read as 12. Other text is tried as a record, and if that fails too, a default record
    // supplies the amount.
    if (const auto amount = ParseInteger<int32_t>(a_value))
        return *amount;
    return TryFromJson<BoosterGain>(a_value).value_or(BoosterGain{}).value;
}

bool IsCurrency(EGainType a_type)
{
    return a_type == EGainType::Thune || a_type == EGainType::Mojo;
}

// A frame or a portrait is not named here: the picture is the whole of it.
std::string RevealedNameKey(EGainType a_type, const std::string& a_data)
{
    const bool isAvatar = a_type == EGainType::AvatarFrame || a_type == EGainType::AvatarPortrait;
    return isAvatar ? std::string() : RewardNameKey(a_type, a_data);
}

} // namespace

void RewardView::Describe(Type<RewardView>& a_type)
{
    a_type.Field("back", &RewardView::back);
    a_type.Required("backColors", &RewardView::backColors);
    a_type.Field("content", &RewardView::content);
    a_type.Field("picture", &RewardView::picture);
    a_type.Field("halo", &RewardView::halo);
    a_type.Field("haloColor", &RewardView::haloColor);
    a_type.Field("rarityColors", &RewardView::rarityColors);
    a_type.Field("clickNextDuration", &RewardView::clickNextDuration);
    a_type.Field("scaleOpenPanel", &RewardView::scaleOpenPanel);
    a_type.Field("cardCountProgressionContent", &RewardView::cardCountProgressionContent);
    a_type.Field("chestObject", &RewardView::chestObject);
    a_type.Field("rewardContent", &RewardView::rewardContent);
    a_type.Field("finalPosRewardContent", &RewardView::finalPosRewardContent);
    a_type.Field("rewardOffset", &RewardView::rewardOffset);
    a_type.Field("doMoveRewardDuration", &RewardView::doMoveRewardDuration);
    a_type.Field("rewardTextCountContent", &RewardView::rewardTextCountContent);
    a_type.Field("rewardCountText", &RewardView::rewardCountText);
    a_type.Field("valueText", &RewardView::valueText);
    a_type.Field("titleAnchoredPosX", &RewardView::titleAnchoredPosX);
    a_type.Field("titleContent", &RewardView::titleContent);
    a_type.Field("nameText", &RewardView::nameText);
    a_type.Field("currencyTab", &RewardView::currencyTab);
    a_type.Field("hideCurrencyPos", &RewardView::hideCurrencyPos);
    a_type.Field("displayedCurrencyPos", &RewardView::displayedCurrencyPos);
    a_type.Action("RefreshClosedSprites", &RewardView::RefreshClosedSprites);
    a_type.Action("RefreshOpennedSprites", &RewardView::RefreshOpennedSprites);
    a_type.Action("DoMoveRewardContent", &RewardView::DoMoveRewardContent);
    a_type.Action("RewardIsReadyToOpen", &RewardView::RewardIsReadyToOpen);
    a_type.Action("DisplayNextReward", &RewardView::DisplayNextReward);
}

void RewardView::OnDisplay(const RevealQueue::Turn& a_turn)
{
    currencyTab->Self_ResourcesUpdated();
    // Counts the rewards behind this one: a group of three shows x2, then x1, then no count.
    rewardTextCountContent->SetActive(a_turn.leftInGroup > 0);
    rewardCountText->SetText(a_turn.leftInGroup > 0 ? Format("x{0}", a_turn.leftInGroup) : "");
    // Set before the chest starts, since StartAnim picks the animation and the closed pictures by
    // this name.
    m_animName = a_turn.animName;
    ResetTrsfrSettings();
    // The first reward goes through Open, which starts the chest itself once the panel has grown,
    // so its opensGroup is not looked at. Later rewards of the same group do neither.
    if (std::exchange(m_isAFirstReward, false))
        Open();
    else if (a_turn.opensGroup)
        StartAnim();
    DisplayCurrentReward(a_turn.reward);
}

void RewardView::Open()
{
    // Placed out of view without a slide. DisplayCurrentReward runs afterwards and slides in the
    // tab that the reward needs.
    currencyTab->thuneRectTrsfr->SetY(hideCurrencyPos.y);
    currencyTab->mojoRectTrsfr->SetY(hideCurrencyPos.y);
    content->GetNode().SetUniformScale(0);
    // A closing tween may still be shrinking this node, and would work against the opening.
    KillTweens(GetNode());
    TweenScale(GetNode(), scaleOpenPanel.endValue, scaleOpenPanel.duration).OnComplete(*this, &RewardView::StartAnim);
    // Takes the colour but keeps the present alpha, so the backdrop fades on from where it stands
    // instead of jumping. At least one entry is needed in backColors.
    back->color = backColors.front().WithAlpha(back->Alpha());
    FadeBackdrop(backColors.front().a);
}

void RewardView::StartAnim()
{
    ChestAnim().SetParameter("AnimId", m_animName == "gift" ? 1 : 0);
    // OnHide sets this trigger. If it were still pending, it could hide the chest that is now
    // starting.
    ChestAnim().ResetTrigger("Hide");
    ChestAnim().SetTrigger("Start");
    RefreshClosedSprites();
}

void RewardView::OnClickNext()
{
    // Lowered at once, so that RewardPanel refuses further taps while the chest opens.
    rewardIsReadyToOpen = false;
    ChestAnim().SetTrigger("Open");
}

void RewardView::OnHide()
{
    rewardIsReadyToOpen = false;
    FadeBackdrop(0);
    SlideTab(EGainType::Thune, hideCurrencyPos);
    SlideTab(EGainType::Mojo, hideCurrencyPos);
    // The opening may still be under way, and its completion would start the chest on a panel that
    // is closing.
    KillTweens(GetNode());
    TweenScale(GetNode(), 0, scaleOpenPanel.duration).Ease(EEase::InBack);
    ResetTrsfrSettings();
    // After a finished flight this is an empty reward, which releases nothing.
    ReleaseCurrency(std::exchange(m_currentReward, {}));
    // Makes the next OnDisplay go through Open again.
    m_isAFirstReward = true;
    ChestAnim().SetTrigger("Hide");
}

void RewardView::RefreshClosedSprites()
{
    chestObject->SetImgs(m_animName);
}

void RewardView::RefreshOpennedSprites()
{
    chestObject->SetOpennedImgs();
    PlayUiSound("Reward");
}

void RewardView::DisplayNextReward()
{
    // RewardPanel listens for this event and answers with the next turn, or closes if none is
    // left.
    Announce::Event("DisplayCurrentReward");
}

void RewardView::DisplayCurrentReward(const RevealQueue::Reward& a_reward)
{
    // Kept for the end of the flight or for OnHide, whichever releases it first.
    m_currentReward = a_reward;
    // The card state, sound and halo go back to their defaults here, because the branches below
    // set them only where they differ.
    m_rewardIsACard = false;
    m_rewardSound.clear();
    halo->color = haloColor;
    cardCountProgressionContent->SetActive(false);
    // The Thune tab comes in with its reward, whereas the Mojo tab waits for the end of the
    // flight.
    SlideTab(EGainType::Thune, a_reward.type == EGainType::Thune ? displayedCurrencyPos : hideCurrencyPos);
    SlideTab(EGainType::Mojo, hideCurrencyPos);

    // Worked out for every type, though cards, pieces, avatars and shop products do not use it. A
    // card's name here merely gives an amount that is never shown.
    const std::string amountLine = Format("x{0}", AmountOf(a_reward.value));
    switch (a_reward.type) {
    case EGainType::Card:
        return SetCard(a_reward.value, CardDisplayer::kNoLevel, Loc("KEY_REWARD_CARD"));
    case EGainType::CardPiece:
        return SetCardPiece(a_reward.value);
    case EGainType::AvatarFrame:
    case EGainType::AvatarPortrait:
        return SetIconData(a_reward.type, a_reward.value, "x1");
    case EGainType::ShopProduct:
        return SetIconData(a_reward.type, a_reward.value, Loc("KEY_REWARD_IN_SHOP"));
    case EGainType::Booster:
        return SetIconData(a_reward.type, TryFromJson<BoosterGain>(a_reward.value).value_or(BoosterGain{}).booster,
                           amountLine);
    case EGainType::Mojo:
    case EGainType::Thune:
        // Both currencies pick their sound, then share the default display.
        m_rewardSound = a_reward.type == EGainType::Mojo ? "MojoUnlocked" : "ThuneUnlocked";
        [[fallthrough]];
    default:
        return SetIconData(a_reward.type, a_reward.value, amountLine);
    }
}

void RewardView::SetCard(const std::string& a_name, uint8_t a_level, const std::string& a_valueLine)
{
    const std::shared_ptr<Card> card = Core::Instance().cardManager->GetCardByName(a_name);
    picture->ShowCard(card, a_level, ECardDisplayPreset::Reward);
    nameText->SetKey(card->label);
    valueText->SetText(a_valueLine);
    // A rarity without a colour keeps the halo that DisplayCurrentReward has just set.
    if (const Color* color = ItemAt(rarityColors, static_cast<int>(card->rarity)))
        halo->color = *color;
    m_rewardIsACard = true;
    m_rewardSound = "CardUnlocked";
}

void RewardView::SetCardPiece(const std::string& a_json)
{
    const CardManager& cards = *Core::Instance().cardManager;
    const CardPieceGain pieces = TryFromJson<CardPieceGain>(a_json).value_or(CardPieceGain{});
    // The gauge gets the gain by itself to work out where its count starts; a gain of 5 also gives
    // the line "x5" below.
    cardCountProgressionContent->SetCardPiece(*cards.GetCardByName(pieces.card), pieces.value);
    SetCard(pieces.card, cards.GetCardLevel(pieces.card), Format("x{0}", pieces.value));
}

void RewardView::SetIconData(EGainType a_gainType, const std::string& a_data, const std::string& a_valueLine)
{
    picture->Show(a_gainType, a_data);
    nameText->SetKey(RevealedNameKey(a_gainType, a_data));
    valueText->SetText(a_valueLine);
}

void RewardView::DoMoveRewardContent()
{
    // In the content's own space, so that resizing the window during the flight does not throw the reward off.
    TweenPosition(rewardContent->GetNode(), finalPosRewardContent->GetNode().Position(), doMoveRewardDuration)
        .Ease(EEase::OutBack)
        .OnComplete(*this, &RewardView::MoveRewardHasFinished);
}

void RewardView::MoveRewardHasFinished()
{
    // Entry 1 is the title's place beside a card, entry 0 beside anything else.
    titleContent->SetPosition({titleAnchoredPosX[m_rewardIsACard ? 1 : 0], 0});
    ChestAnim().SetTrigger("DisplayingTexts");
    if (!m_rewardSound.empty())
        PlayUiSound(m_rewardSound);

    // The type has to be read before the exchange below, which leaves an empty reward behind. The
    // tab also starts sliding in before the amount is released.
    if (IsCurrency(m_currentReward.type))
        SlideTab(m_currentReward.type, displayedCurrencyPos);
    ReleaseCurrency(std::exchange(m_currentReward, {}));
}

void RewardView::ReleaseCurrency(const RevealQueue::Reward& a_reward)
{
    // Takes the reward as an argument, since RewardPanel also calls this for queued rewards that
    // were never on show. Types other than the two currencies are ignored.
    if (IsCurrency(a_reward.type))
        Core::Instance().tempStorage->RemoveRewardToNotify(a_reward.type, a_reward.origin, AmountOf(a_reward.value));
}

void RewardView::ResetTrsfrSettings()
{
    Node& reward = rewardContent->GetNode();
    // Comes first, because a flight still running would move the reward away from the offset set
    // below.
    KillTweens(reward);
    // Zero scale keeps the reward and its texts out of sight until they are brought in anew.
    for (Node* node : {rewardTextCountContent.Get(), &nameText->GetNode(), &valueText->GetNode(), &reward})
        node->SetUniformScale(0);
    reward.SetRotation(0);
    rewardContent->SetPosition(rewardOffset);
}

void RewardView::SlideTab(EGainType a_currency, Vec2 a_to)
{
    // Anything but Thune means the Mojo tab, so callers must pass one of these two.
    AnchoredRect& tab = a_currency == EGainType::Thune ? *currencyTab->thuneRectTrsfr : *currencyTab->mojoRectTrsfr;
    // A tab may be sent in and out again within half a second; the older slide would pull against
    // the newer one.
    KillTweens(tab);
    TweenField(tab, "y", a_to.y, kFadeSeconds);
}

void RewardView::FadeBackdrop(float a_alpha)
{
    KillTweens(*back);
    // Moves the alpha alone, so the colour set by Open stays through both fades.
    TweenField(*back, "color.a", a_alpha, kFadeSeconds);
}

Animator& RewardView::ChestAnim() const
{
    return Require(GetNode().Get<Animator>());
}

} // namespace cb
