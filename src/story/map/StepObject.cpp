/*
 * Shows one step of the story within its region and answers clicks on it. SetData binds the step
 * once, builds what stays fixed, such as position, stars and reward card, and subscribes to the
 * step's updates; UpdateAll then refreshes star values, icon, status and effects at each update. A
 * click claims or previews a reward, or opens the toll or the match. SetData also fills m_card and
 * m_matchInfo, which stay null for a step without a known card or match, and the later methods
 * choose their path by them.
 */
#include "story/map/StepObject.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/panels/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Screen.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/story/StoryManager.h"
#include "screens/menu/battle/MatchDetailPopupPanel.h"
#include "screens/menu/home/MainMenuTabPanel.h"
#include "story/StoryPanel.h"
#include "story/map/StepObject_Data.h"
#include "story/map/StepObject_Star.h"
#include "story/overlay/Story_RewardClaimedPopUp.h"
#include "story/overlay/Story_TollPopUp.h"

#include <numbers>

namespace cb {
namespace {

using EStatus = StoryStep::EStatus;
using EType = StoryStep::EType;

constexpr float kCaptionMargin = 50;
constexpr float kCheckmarkY = 10;
constexpr uint32_t kMostStars = 10; // The count comes from the server.
// The home screen's right rail, with its shade, in units of a screen canvas from the right edge.
constexpr float kRightRailWidth = 100;

} // namespace

void StepObject::Describe(Type<StepObject>& a_type)
{
    a_type.Field("button", &StepObject::button);
    a_type.Field("pedestal", &StepObject::pedestal);
    a_type.Field("cardDisplayer", &StepObject::cardDisplayer);
    a_type.Field("starTemplate", &StepObject::starTemplate);
    a_type.Field("labelContainer", &StepObject::labelContainer);
    a_type.Field("labelText", &StepObject::labelText);
    a_type.Field("typeImage", &StepObject::typeImage);
    a_type.Field("checkmark", &StepObject::checkmark);
    a_type.Field("newGamemodeObj", &StepObject::newGamemodeObj);
    a_type.Field("forcedHand", &StepObject::forcedHand);
    a_type.Field("starsGapAngle", &StepObject::starsGapAngle);
    a_type.Field("starsArcFactor", &StepObject::starsArcFactor);
    a_type.Required("storyButtonData", &StepObject::storyButtonData);
    a_type.Field("animator", &StepObject::animator);
    a_type.Field("scaleFactor", &StepObject::scaleFactor);
    a_type.Field("difficultyFxs", &StepObject::difficultyFxs);
    a_type.Field("cardFx", &StepObject::cardFx);
    a_type.Field("rewardFx", &StepObject::rewardFx);
    a_type.Action("OnClick", &StepObject::OnClick);
}

void StepObject::SetData(StoryStep& a_step, Vec2 a_regionSize)
{
    // A second call would connect the signals twice and build the stars again.
    if (data)
        return;
    data = &a_step;
    const StepRecord& record = a_step.staticData;
    a_step.onStepUpdate.Connect(*this, &StepObject::UpdateAll);
    LocalizationManager::Instance().OnLanguageChange.Connect(*this, &StepObject::UpdateCaption);
    GetNode().SetName(record.guid);
    // The record gives the position as a share of the region's size, and subtracting a half
    // measures it from the middle: (0.75, 0.5) in a region of 2000 by 1000 becomes (500, 0).
    GetNode().SetPosition((Vec2(record.position.x, record.position.y) - 0.5f) * a_regionSize);
    UpdateCaption();

    if (a_step.IsAMatch()) {
        // A match that isn't found leaves the step without stars, and a click on it shows an error
        // message.
        m_matchInfo = Core::Instance().tempStorage->GetMatchInfo(record.type.value);
        if (!m_matchInfo)
            Logger::LogError(record.type.value + " match doesn't exist");
    }
    // Capped while still unsigned, so that a huge count can't turn negative in the cast.
    InstanciateStars(m_matchInfo ? static_cast<int>(std::min<uint32_t>(m_matchInfo->info.tiersToDisplay, kMostStars))
                                 : 0);
    // Must come before UpdateAll, whose status and effects depend on m_card.
    ShowRewardCard();
    forcedHand->SetActive(record.hasCustomHands);
    newGamemodeObj->SetActive(a_step.isFirstGamemodeEncounter);
    // Kept without its sign, because KeepTagInView puts the tag on either side by changing that
    // sign.
    if (const AnchoredRect* tag = newGamemodeObj->Get<AnchoredRect>())
        m_tagOffset = std::abs(tag->X());
    UpdateAll();
    // Set after the first update, so that the stars can tell their first value from a later
    // change.
    m_init = true;
}

void StepObject::LateUpdate()
{
    // Checked each frame, since scrolling the map moves the step towards the rail or away from it.
    if (newGamemodeObj && newGamemodeObj->IsActive())
        KeepTagInView();
}

// The tag reads to the right of the caption, unless it would pass under the right rail of the home screen while some
// of the step is still in view; then it reads to the left.
void StepObject::KeepTagInView()
{
    AnchoredRect* tag = newGamemodeObj->Get<AnchoredRect>();
    const AnchoredRect* self = GetNode().Get<AnchoredRect>();
    // A width of zero would make the division below fail.
    if (!tag || !self || tag->Width() <= 0)
        return;
    const Rect shown = tag->ScreenRect();
    const float pixelsPerUnit = (shown.max.x - shown.min.x) / tag->Width();
    const Rect step = self->ScreenRect();
    const float railEdge = static_cast<float>(Screen::Size().x) - kRightRailWidth * Canvas::ScreenScale();
    // Tested from the step's middle and not from the tag's present place, so switching sides can't
    // change the answer and make the tag flicker. At one pixel a unit, with an offset of 60, a
    // width of 200 and the rail at 1820, a step at 1500 needs 1760 and keeps the tag on the right;
    // at 1600 it needs 1860, and the tag goes left.
    const bool onLeft =
        step.min.x < railEdge && step.Center().x + (m_tagOffset + tag->Width()) * pixelsPerUnit > railEdge;
    const float x = onLeft ? -m_tagOffset : m_tagOffset;
    if (tag->X() != x) {
        // The pivot changes with the side, so that the tag extends away from the step: its right
        // edge is the fixed one on the left side.
        tag->SetPivot({onLeft ? 1.0f : 0.0f, tag->Pivot().y});
        tag->SetX(x);
    }
}

void StepObject::UpdateCaption()
{
    const StepRecord& record = data->staticData;
    // A match with progression 12 and the label "Forest" reads "12 - Forest". With one part the
    // dash is left out, and with none the container is hidden.
    std::string caption = data->IsAMatch() ? std::to_string(record.progression) : "";
    if (!record.label.empty())
        caption += (caption.empty() ? "" : " - ") + Loc(record.label);
    labelContainer->SetActive(!caption.empty());
    labelText->SetText(caption);
    // Measured after the text is set, since the width depends on it.
    labelContainer->SetWidth(labelText->PreferredWidth() + kCaptionMargin);
}

void StepObject::InstanciateStars(int a_count)
{
    m_stars = {starTemplate, starTemplate->GetNode().Parent()};
    m_stars.SetPoolSize(a_count);
    for (int index = 0; index < a_count; ++index) {
        // Spreads the stars evenly about the middle: with a gap of 20 degrees, three stand at -20,
        // 0 and 20, and two at -10 and 10.
        const float fromMiddle = static_cast<float>(index) - static_cast<float>(a_count - 1) / 2;
        const float angle = fromMiddle * starsGapAngle * std::numbers::pi_v<float> / 180;
        m_stars[index]->SetActive(true);
        // Sine for x and cosine for y put an angle of zero on the vertical axis, with the arc
        // factor as the radius.
        AnchoredRect::Of(m_stars[index]->GetNode())
            .SetPosition(Vec2(std::sin(angle), std::cos(angle)) * starsArcFactor);
    }
}

void StepObject::ShowRewardCard()
{
    const CardManager& cards = *Core::Instance().cardManager;
    // The first card that the catalogue knows is shown and ends the search; an unknown one is
    // passed over.
    for (const RewardContent& reward : data->staticData.rewards) {
        if (reward.type != "card")
            continue;
        // A card that the catalogue lacks leaves its layout empty, and the step a plain reward.
        pedestal->SetActive(false);
        cardDisplayer->SetActive(true);
        if (!cards.ContainsCard(reward.data))
            continue;
        m_card = cards.GetCardByName(reward.data);
        cardDisplayer->SetCardInfos(m_card, 0, ECardDisplayPreset::Ingame);
        return;
    }
}

void StepObject::UpdateAll()
{
    // Lit from the first star on: a count of 2 out of 3 lights indices 0 and 1.
    for (int index = 0; index < m_stars.Count(); ++index)
        m_stars[index]->SetValue(static_cast<uint32_t>(index) < data->playerData.starCount, m_init);
    typeImage->sprite = storyButtonData->SpriteOf(*data);
    UpdateStatus();
    ActiveFxs();
}

void StepObject::UpdateStatus()
{
    const EStatus status = data->Status();
    checkmark->SetActive(status == EStatus::complete);
    checkmark->SetPosition({0, m_card ? 0 : kCheckmarkY});
    // ClaimReward switches the button off, and completion switches it on again so that the reward
    // can still be previewed.
    if (status == EStatus::complete)
        Reactivate();
    if (status == EStatus::unlocked)
        PlayUiSound("StepUnlocked");

    // A step with a card counts as a reward here, whatever its type.
    const bool isReward = m_card || data->type == EType::reward;
    animator->SetParameter("isUnlocked", status == EStatus::unlocked);
    if (isReward && !data->IsReached())
        animator->SetTrigger("RewardLock");
    // The card is tested first, because isReward is true for it as well.
    animator->SetTrigger(m_card ? "CardTrigger" : isReward ? "RewardTrigger" : "StepTrigger");
}

void StepObject::ActiveFxs()
{
    const bool isAhead = data->Status() != EStatus::complete;
    // Difficulties count from 1, and 0 lights no effect. With three effects, a difficulty of 5 is
    // lowered to 3 and lights the last one alone.
    const int64_t difficulty =
        isAhead && data->IsAMatch() ? std::min<int64_t>(data->staticData.difficulty, std::ssize(difficultyFxs)) : 0;
    for (size_t index = 0; index < difficultyFxs.size(); ++index)
        difficultyFxs[index]->SetActive(std::cmp_equal(index + 1, difficulty));
    // The two effects exclude each other through m_card, and both go out once the step is
    // complete.
    rewardFx->SetActive(isAhead && !m_card && data->type == EType::reward);
    cardFx->SetActive(isAhead && m_card);
}

void StepObject::Reactivate()
{
    button->SetInteractable(true);
}

void StepObject::OnClick()
{
    animator->SetTrigger("Bump");
    if (MainMenuTabPanel* home = MainMenuTabPanel::Find())
        home->HideStoryAndBattleScrollView();

    // Type comes before match info, so a reward or toll never opens a match. A reward that is
    // locked or already complete is previewed instead of claimed.
    if (data->type == EType::reward) {
        const bool hasRewards = !data->staticData.rewards.empty();
        // A claim goes without the click: the reveal that answers it is heard instead.
        if (hasRewards && data->Status() == EStatus::unlocked)
            return ClaimReward();
        if (hasRewards)
            PreviewReward();
    } else if (data->type == EType::toll) {
        Require(StoryPanel::Find()).tollPopUp->Display(*data);
    } else if (m_matchInfo) {
        DisplayMatch();
    } else {
        Announce::Message("KEY_GENERIC_ERROR_OCCURED");
    }
    PlayUiSound("NormalClick");
}

void StepObject::ClaimReward()
{
    // No answer will come to a claim that is refused because another step's is under way.
    if (!button->IsInteractable() || !Api().RequestAPI(EApiRequest::ClaimStoryRewards, PathOf(*data)))
        return;
    // Switched off once the request has been accepted, so a refused claim leaves the button
    // usable.
    button->SetInteractable(false);
    Core::Instance().storyManager->SetStepInPreferences(*data);
}

void StepObject::PreviewReward() const
{
    // Without a card, the rewards are listed in the panel's own popup; with one, the card's
    // details open instead.
    if (!m_card)
        return Require(StoryPanel::Find()).rewardClaimedPopUp->Display(data->staticData.rewards);

    const Core& core = Core::Instance();
    if (auto* popup = core.uiManager->GetPanel<CardInfoView>("CardInfoPopupPanel")) {
        popup->SetCardToDisplay(m_card, core.cardManager->GetCardLevel(m_card->name), false, m_card->shopProduct);
        core.uiManager->DisplayPanel("CardInfoPopupPanel");
    }
}

void StepObject::DisplayMatch() const
{
    const Core& core = Core::Instance();
    auto* popup = core.uiManager->GetPanel<MatchDetailPopupPanel>("MatchDetailPopupPanel");
    if (!popup)
        return;
    // The match is selected before its panel opens, under the story type.
    core.tempStorage->SetSelectedMatchName(m_matchInfo->info.name, EMatchType::Story);
    popup->SetMatch(m_matchInfo, data);
    // A step that isn't reached yet can be looked at but not played.
    popup->DisplayPlayButton(data->IsReached());
    core.uiManager->DisplayPanel(popup);
}

// Runs from the outermost part to the innermost: the world's guid, the region's guid, then the
// step's id as text.
std::vector<std::string> PathOf(const StoryStep& a_step)
{
    const StoryRegion& region = *a_step.region;
    return {Require(region.world).staticData.guid, region.staticData.guid, std::to_string(a_step.id)};
}

} // namespace cb
