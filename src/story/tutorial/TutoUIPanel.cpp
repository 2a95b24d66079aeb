/*
 * Runs a lesson as a row of phases, with currentStep as the index of the one being played.
 * PlayPhase takes the asset and starts InitTutoStep, which waits, records the progress and calls
 * NextStep. From then on NextStep is the usual way forward, whether a press, a finished card
 * flight or a closed reveal asks for it, and it also ends the lesson once the phases run out. Late
 * callbacks check phaseIsPlaying, which Skip clears without going through NextStep. Panels of
 * other screens are looked up by name and kept as references.
 */
#include "story/tutorial/TutoUIPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/Logger.h"
#include "core/panels/UIManager.h"
#include "engine/scene/Type.h"
#include "engine/storage/Storage.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "match/dialogue/Dialogue.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/story/StoryManager.h"
#include "screens/collection/cards/CardInfoPopupPanel.h"
#include "screens/collection/hands/HandEditTabPanel.h"
#include "screens/collection/hands/UICardHandEdit.h"
#include "screens/collection/timeline/TimelinePanel.h"
#include "screens/menu/home/MainMenuTabPanel.h"
#include "screens/shared/notices/PlayerLvlUpPanel.h"
#include "screens/shared/reveal/RewardPanel.h"
#include "story/StoryPanel.h"
#include "story/tutorial/TutoListenerManager.h"

namespace cb {

void TutoUIPanel::TutoObjects::Describe(Type<TutoObjects>& a_type)
{
    a_type.Field("dialogue", &TutoObjects::dialogue);
    a_type.Field("highligter", &TutoObjects::highligter);
}

// Fields and actions are bound by string, apart from the C++ names. Renaming a member leaves the
// string valid, while changing a string cuts off whatever refers to it by that name.
void TutoUIPanel::Describe(Type<TutoUIPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("listener", &TutoUIPanel::listener);
    a_type.Field("tutoObjects", &TutoUIPanel::tutoObjects);
    a_type.Field("noRaycastImg", &TutoUIPanel::noRaycastImg);
    a_type.Field("skipBtn", &TutoUIPanel::skipBtn);
    a_type.Field("genericCard", &TutoUIPanel::genericCard);
    a_type.Action("Skip", &TutoUIPanel::Skip);
    a_type.Action("NextStep", &TutoUIPanel::NextStep);
}

TutoUIPanel* TutoUIPanel::Find()
{
    return Core::Instance().uiManager->FindPanel<TutoUIPanel>("TutoUIPanel");
}

void TutoUIPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    SetPanelsRef();
    // The blocker goes up before the listener looks for a lesson. In the other order, a search
    // that ended at once would lower it first and leave it raised afterwards.
    SetActiveNoRaycastImg(true);
    // The map may have looked for a lesson before the overlay was there to hear it.
    if (listener)
        listener->InitSessionTutoPhase();
}

void TutoUIPanel::OnHide()
{
    UIPanel::OnHide();
}

void TutoUIPanel::RegisterEvents()
{
    if (listener)
        listener->RegisterEvents();
}

void TutoUIPanel::UnregisterEvents()
{
    if (listener)
        listener->UnregisterEvents();
}

// Looks up only the references that are still empty, so it can be called before each use, and a
// panel that was missing earlier is found by a later call.
void TutoUIPanel::SetPanelsRef()
{
    UIManager& ui = *Core::Instance().uiManager;
    if (!m_mainMenuTabPanel)
        m_mainMenuTabPanel = ui.FindPanel<MainMenuTabPanel>("MainMenuTabPanel");
    if (!m_storyPanel)
        m_storyPanel = ui.FindPanel<StoryPanel>("StoryPanel");
    if (!m_rewardPanel)
        m_rewardPanel = ui.FindPanel<RewardPanel>("RewardPanel");
    if (!m_timelinePanel)
        m_timelinePanel = ui.FindPanel<TimelinePanel>("TimelinePanel");
    if (!m_handEditTabPanel)
        m_handEditTabPanel = ui.FindPanel<HandEditTabPanel>("HandEditTabPanel");
    if (!m_cardInfoPopupPanel)
        m_cardInfoPopupPanel = ui.FindPanel<CardInfoPopupPanel>("CardInfoPopupPanel");
}

HandEditTabPanel* TutoUIPanel::HandEdit()
{
    SetPanelsRef();
    return m_handEditTabPanel;
}

CardInfoPopupPanel* TutoUIPanel::CardInfo()
{
    SetPanelsRef();
    return m_cardInfoPopupPanel;
}

MainMenuTabPanel* TutoUIPanel::Home()
{
    SetPanelsRef();
    return m_mainMenuTabPanel;
}

void TutoUIPanel::SetHighlightActive(bool a_isActive)
{
    if (Highlighter* highlighter = tutoObjects.highligter)
        highlighter->SetActiveContent(a_isActive);
}

// Playing a lesson.

void TutoUIPanel::PlayPhase(std::shared_ptr<TutoPhase> a_asset)
{
    // A lesson that is still waiting to start gives way, rather than start twice.
    m_start.Stop();
    m_currentPhase = std::move(a_asset);
    phaseIsPlaying = true;
    // Minus one stands before the first phase, so the NextStep that opens the lesson moves to
    // index 0.
    currentStep = -1;
    // These are bare pointers taken from the asset, so m_currentPhase has to hold that same asset
    // for as long as they are used. Both are replaced together here.
    m_currentPhases = GetCurrentPhases(m_currentPhase.get());
    if (!m_currentPhase) {
        // Without an asset the list is empty, so NextStep compares 0 with 0 and takes its ending
        // branch, which hides the skip button, lowers the blocker and clears phaseIsPlaying.
        NextStep();
        return;
    }
    // One without phases still starts as any other, so that it counts as played, and then ends.
    if (m_currentPhases.empty())
        Logger::LogWarning("A lesson without phases ends as it starts", "TUTO");
    m_start = StartTask(InitTutoStep(m_currentPhase));
}

// The asset is taken by value because the coroutine outlives the call: its own shared_ptr keeps
// the lesson valid across the waits.
Task TutoUIPanel::InitTutoStep(std::shared_ptr<TutoPhase> a_asset)
{
    SetActiveNoRaycastImg(true);
    // Checked once a frame. No step may run until the story manager has dealt with the
    // progression.
    while (!Core::Instance().storyManager->progressionHasTreated)
        co_await NextFrame();
    if (a_asset->waitToStartTime > 0)
        co_await WaitSeconds(a_asset->waitToStartTime);
    if (skipBtn && !skipBtn->GetNode().IsActive())
        skipBtn->GetNode().SetActive(true);
    StoreProgress(*a_asset);
    UIManager& ui = *Core::Instance().uiManager;
    // A level-up notice already on screen is lifted to kOrderAbove before the first step is
    // played.
    if (auto* levelUp = ui.FindPanel<PlayerLvlUpPanel>("PlayerLvlUpPanel"); levelUp && levelUp->isDisplay)
        levelUp->SetCanvasSortingOrder(kOrderAbove);
    NextStep();
}

// The lesson counts as played from its start, whether it is finished or skipped.
void TutoUIPanel::StoreProgress(const TutoPhase& a_asset)
{
    // A lesson whose progress setting has no name leaves the preferences untouched.
    if (const ProgressPreferenceSettings& progress = a_asset.progressPreferenceSettings; !progress.name.empty())
        Prefs().SetInt(progress.name, progress.newState);
}

void TutoUIPanel::NextStep()
{
    // With three phases and currentStep at 2, 2 + 1 >= 3 ends the lesson. currentStep then stays
    // at 2, so phaseIsPlaying, not the index, tells whether a lesson is running.
    if (currentStep + 1 >= static_cast<int>(m_currentPhases.size())) {
        if (skipBtn)
            skipBtn->GetNode().SetActive(false);
        // A lesson may ask to keep the input blocked after its end. The dialogue's raycast is then
        // left as it is too.
        if (m_currentPhase && m_currentPhase->activeRaycastWhenPhaseIsEnding)
            SetActiveNoRaycastImg(true);
        else
            DeactivateAllRaycast();
        phaseIsPlaying = false;
        Logger::Log("End tuto Phase", "TUTO");
        return;
    }
    ++currentStep;
    JumpToStep(currentStep);
}

// Plays the phase without changing currentStep, so a later NextStep goes on from the old index and
// not from a_index. An index out of range or an empty slot does nothing.
void TutoUIPanel::JumpToStep(int a_index)
{
    if (a_index < 0 || a_index >= static_cast<int>(m_currentPhases.size()))
        return;
    if (TutoPhase::Phase* phase = m_currentPhases[static_cast<size_t>(a_index)])
        phase->PlayBehaviour(*this, phase->Steps());
}

void TutoUIPanel::BackStep()
{
    // On the first phase this stays at 0 and plays that phase again.
    currentStep = std::max(currentStep - 1, 0);
    JumpToStep(currentStep);
}

// One press does one thing, in this order: it serves an open reward reveal, else stops the
// dialogue on display, else moves to the next step. A press that stops a dialogue does not itself
// call NextStep.
void TutoUIPanel::HighligterNext()
{
    if (!phaseIsPlaying || GainHasTreated())
        return;
    if (DialogueIsDisplayed())
        StopDialogue();
    else
        NextStep();
}

// True means that the reveal has used up the press and the caller must do nothing more with it.
bool TutoUIPanel::GainHasTreated()
{
    SetPanelsRef();
    // A reveal on its way out no longer takes the press, which would move the lesson on a second time.
    if (!m_rewardPanel || !m_rewardPanel->isDisplay || m_revealClosing)
        return false;
    ClaimRewards();
    return true;
}

void TutoUIPanel::ClaimRewards()
{
    if (!m_rewardPanel)
        return;
    if (m_rewardPanel->GetTotalRewardToDisplay() <= 0) {
        // The flag is set and the signal connected before the panel is told to close, so an
        // animation that ended within that call would still clear the flag.
        m_revealClosing = true;
        m_rewardPanel->onRewardAnimationEnd.Connect(*this, [this] { m_revealClosing = false; });
        m_rewardPanel->InvokeClosePanel();
        NextStep();
        return;
    }
    // The tap on the reveal's target shows the next reward, and the frame lands on it again.
    m_rewardPanel->OnClickNext();
    if (currentStep < 0 || currentStep >= static_cast<int>(m_currentPhases.size()))
        return;
    TutoPhase::Phase* phase = m_currentPhases[static_cast<size_t>(currentStep)];
    if (!phase)
        return;
    // The first step marked claimReward supplies the highlight, and any later one is ignored.
    // Without such a step the frame is left where it is.
    for (const TutoStep* step : phase->Steps()) {
        if (step->eGenericType == TutoStep::EGenericType::claimReward) {
            phase->DisplayHighligterByGoType(step->highliterDataClaimReward, false, 0);
            return;
        }
    }
}

// The hand's animation.

void TutoUIPanel::DisplayTutoCard(UICardHandEdit* a_from, UICardHandEdit* a_to, int a_loops, float a_duration)
{
    if (!a_from || !a_to || !genericCard)
        return;
    SetActiveNoRaycastImg(true);
    m_uiCardFrom = a_from;
    m_uiCardTo = a_to;
    const std::shared_ptr<Card> card = a_from->cardData;
    if (!card || !card->Owned())
        return;

    genericCard->SetCardInfos(Core::Instance().cardManager->GetCardByName(card->name), 0, ECardDisplayPreset::Ingame);
    AnchoredRect& flyer = AnchoredRect::Of(genericCard->GetNode());
    // The card must have a parent node. If that parent has no AnchoredRect, placeOf uses screen
    // coordinates unconverted.
    const AnchoredRect* space = AnchoredRect::Find(*genericCard->GetNode().Parent());
    const auto placeOf = [space, &flyer](const UICardHandEdit& a_tile) {
        const Vec2 middle = AnchoredRect::Of(a_tile.GetNode()).ScreenRect().Center();
        // The flyer's anchors are set to the middle of its parent, so a position is an offset from
        // that middle. A tile centred at (300, 200) in a parent centred at (400, 300) gives (-100,
        // -100).
        return (space ? space->ScreenToLocal(middle) : middle) - flyer.ParentRect().Center();
    };
    const Vec2 from = placeOf(*a_from);
    const Vec2 to = placeOf(*a_to);
    flyer.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    flyer.SetPosition(from);
    // Shown only after it has been placed on the starting tile, so it does not appear for a moment
    // where the last flight left it.
    genericCard->GetNode().SetActive(true);
    // The earlier flight is ended first, since two of them would pull the same card about and each
    // would call SwapCard.
    m_cardFlight.Kill();
    // A loop count of zero or less still makes one flight, because the lesson moves on only from
    // its completion.
    m_cardFlight = TweenValue(flyer, from, to, a_duration, [&flyer](Vec2 a_place) { flyer.SetPosition(a_place); })
                       .Loops(std::max(a_loops, 1))
                       .OnComplete(*this, &TutoUIPanel::SwapCard);
}

// Ends the card flight by making the real swap in the hand. Nothing happens if the lesson was
// skipped or ended meanwhile. If the hand panel or a tile is gone, the swap is left out but the
// lesson still moves on, so it cannot stall here.
void TutoUIPanel::SwapCard()
{
    if (!phaseIsPlaying)
        return;
    if (HandEditTabPanel* handEdit = HandEdit(); handEdit && m_uiCardFrom && m_uiCardTo) {
        handEdit->RemoveNew(*m_uiCardFrom);
        handEdit->SwapCard(*m_uiCardFrom, *m_uiCardTo);
    }
    if (genericCard)
        genericCard->GetNode().SetActive(false);
    NextStep();
}

void TutoUIPanel::Skip()
{
    // The pending start and the flight are stopped before anything is cleared, as either could
    // otherwise call NextStep on a lesson that has been given up.
    m_start.Stop();
    m_cardFlight.Kill();
    if (Dialogue* dialogue = tutoObjects.dialogue) {
        dialogue->ClearDialogueSteps();
        dialogue->CloseDialogue();
    }
    if (Highlighter* highlighter = tutoObjects.highligter)
        highlighter->Clear();
    if (genericCard)
        genericCard->GetNode().SetActive(false);
    phaseIsPlaying = false;
    if (skipBtn)
        skipBtn->GetNode().SetActive(false);
    DeactivateAllRaycast();
    if (HandEditTabPanel* handEdit = HandEdit())
        handEdit->SetActiveScrollBar(true);
    // Fired last, when phaseIsPlaying is false and the blocker is down, so that a handler finds
    // the overlay free for another lesson.
    Core::Instance().eventManager->FireEvent("InitTutoPhase");
}

// The skip button waits in the bottom corner away from the guide, where no lesson points.
void TutoUIPanel::OnGuideSide(bool a_isOnRight)
{
    AnchoredRect* rect = skipBtn ? skipBtn->GetNode().Get<AnchoredRect>() : nullptr;
    if (!rect)
        return;
    const Vec2 corner(a_isOnRight ? 0.0f : 1.0f, 0.0f);
    const Vec2 position = rect->Position();
    rect->SetAnchors(corner, corner);
    rect->SetPivot(corner);
    // The distance from the edge is kept and only its sign follows the corner: an x of 40 becomes
    // -40 with the guide on the left, and 40 again with it on the right. Taking the absolute value
    // makes repeated calls for the same side harmless.
    rect->SetPosition({a_isOnRight ? std::abs(position.x) : -std::abs(position.x), position.y});
}

void TutoUIPanel::SetActiveNoRaycastImg(bool a_value)
{
    if (noRaycastImg)
        noRaycastImg->SetActive(a_value);
}

void TutoUIPanel::DeactivateAllRaycast()
{
    if (Dialogue* dialogue = tutoObjects.dialogue)
        dialogue->SetActiveRaycast(false);
    SetActiveNoRaycastImg(false);
}

bool TutoUIPanel::DialogueIsDisplayed() const
{
    const Dialogue* dialogue = tutoObjects.dialogue;
    return dialogue && dialogue->isDisplayed();
}

void TutoUIPanel::StopDialogue()
{
    if (Dialogue* dialogue = tutoObjects.dialogue)
        dialogue->StopDialogue();
}

std::vector<TutoPhase::Phase*> TutoUIPanel::GetCurrentPhases(TutoPhase* a_asset)
{
    // The match-selection kind is not played here.
    if (!a_asset || dynamic_cast<TutoPhase3*>(a_asset))
        return {};
    return a_asset->GetPhases();
}

// Gives an empty list for a missing asset, an index out of range or an empty slot, so callers can
// loop over the result without checks.
std::vector<const TutoStep*> TutoUIPanel::GetTutoSteps(TutoPhase* a_asset, int a_index)
{
    const std::vector<TutoPhase::Phase*> phases = GetCurrentPhases(a_asset);
    if (a_index < 0 || a_index >= static_cast<int>(phases.size()) || !phases[static_cast<size_t>(a_index)])
        return {};
    return phases[static_cast<size_t>(a_index)]->Steps();
}

} // namespace cb
