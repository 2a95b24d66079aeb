/*
 * Runs the steps of a tutorial phase against the live screens, and describes the fields of the
 * lesson types. PlayBehaviour resets the overlay and passes the steps in list order to PlayStep,
 * which handles the generic kinds itself and leaves the kind named other to the phase's
 * PlaySpecificBehaviour. That call gets only an index, so the list from Steps must keep the order
 * of the phase's own steps vector. A step that is done at once calls NextTutoStep; one that shows
 * a dialogue or a highlight returns without advancing. The highlighter is taken from the overlay
 * on the first play and reused by the highlight methods.
 */
#include "story/tutorial/TutoPhase.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "core/modes/AbstractMode.h"
#include "core/modes/AbstractState.h"
#include "core/modes/ModeManager.h"
#include "core/panels/UIManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/UiSystem.h"
#include "match/dialogue/Dialogue.h"
#include "playerdata/cards/CardManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/story/StoryManager.h"
#include "screens/collection/cards/CardInfoPopupPanel.h"
#include "screens/collection/hands/HandEditTabPanel.h"
#include "screens/collection/hands/UICardHandEdit.h"
#include "screens/collection/profile/PlayerEditPopupPanel.h"
#include "screens/menu/battle/LaunchButton.h"
#include "screens/menu/battle/MatchDetailPopupPanel.h"
#include "screens/shared/reveal/RewardPanel.h"
#include "screens/shared/reveal/RewardView.h"
#include "story/map/RegionsDisplayer.h"
#include "story/map/StepObject.h"
#include "story/tutorial/TutoUIPanel.h"

namespace cb {
namespace {

using EGenericType = TutoStep::EGenericType;

// Upcasts the address of each element, so the caller gets base pointers into a_phases and owns
// nothing. They stay valid only while that vector is neither resized nor destroyed.
template <class PhaseType>
std::vector<TutoPhase::Phase*> PhasesOf(std::vector<PhaseType>& a_phases)
{
    std::vector<TutoPhase::Phase*> phases;
    for (PhaseType& phase : a_phases)
        phases.push_back(&phase);
    return phases;
}

// Keeps the order of a_steps, so position i in the result is a_steps[i]. PlaySpecificBehaviour
// relies on this when it turns an index back into a typed step. The pointers refer to the phase's
// own elements and die with them.
template <class StepType>
std::vector<const TutoStep*> StepsOf(const std::vector<StepType>& a_steps)
{
    std::vector<const TutoStep*> steps;
    for (const StepType& step : a_steps)
        steps.push_back(&step);
    return steps;
}

// The step of that index, when it is of that kind.
template <class StepType>
const StepType* StepAt(const std::vector<StepType>& a_steps, int a_index)
{
    // The sign is tested before the cast, since a negative index would become a huge size_t. With
    // three steps, index 2 gives the last one, while 3 and -1 both give null.
    return a_index >= 0 && a_index < static_cast<int>(a_steps.size()) ? &a_steps[static_cast<size_t>(a_index)]
                                                                      : nullptr;
}

// Whether the current mode has a state of that name, which it then enters.
bool EnterState(std::string_view a_name)
{
    // The name is looked up before ChangeState is called, so an unknown name changes nothing and
    // returns false, which lets the caller report a missing panel. Null entries in the list are
    // skipped.
    AbstractMode* mode = Core::Instance().modeManager->CurrentMode();
    if (!mode || std::ranges::none_of(mode->statesRef, [a_name](const Ref<AbstractState>& a_state) {
            return a_state && a_state->StateName() == a_name;
        }))
        return false;
    mode->ChangeState(a_name);
    return true;
}

} // namespace

void ProgressPreferenceSettings::Describe(Type<ProgressPreferenceSettings>& a_type)
{
    a_type.Field("name", &ProgressPreferenceSettings::name);
    a_type.Field("currentState", &ProgressPreferenceSettings::currentState);
    a_type.Field("newState", &ProgressPreferenceSettings::newState);
}

void TutoStep::PanelData::Describe(Type<PanelData>& a_type)
{
    a_type.Field("panelName", &PanelData::panelName);
    a_type.Field("state", &PanelData::state);
}

void TutoStep::StepObjectData::Describe(Type<StepObjectData>& a_type)
{
    a_type.Field("state", &StepObjectData::state);
    a_type.Field("settings", &StepObjectData::settings);
}

// The described names are plain strings beside the member pointers, and the compiler does not
// check that they agree. Renaming a member such as highligterData therefore leaves its described
// name as it was.
void TutoStep::Describe(Type<TutoStep>& a_type)
{
    a_type.Field("eGenericType", &TutoStep::eGenericType);
    a_type.Field("dialogueData", &TutoStep::dialogueData);
    a_type.Field("highligterData", &TutoStep::highligterData);
    a_type.Field("panelData", &TutoStep::panelData);
    a_type.Field("stepObjectData", &TutoStep::stepObjectData);
    a_type.Field("highliterDataClaimReward", &TutoStep::highliterDataClaimReward);
}

// Only the first highlighter step decides whether the buttons respond. For a dialogue followed by
// two highlighters set to true and then false, the count is 3 and the flag is true. Without a
// highlighter the flag keeps the default of the hint type.
DialogueStepsHint TutoStep::HintOf(const std::vector<const TutoStep*>* a_steps)
{
    DialogueStepsHint hint{.count = a_steps ? a_steps->size() : 0};
    // The conditional yields a temporary vector, a copy of the pointers or an empty list for null,
    // and the range-for keeps it alive until the loop ends. The steps themselves are not copied.
    for (const TutoStep* step : a_steps ? *a_steps : std::vector<const TutoStep*>{}) {
        if (step->eGenericType == EGenericType::highligter) {
            hint.highlighterButtonsInteractable = step->highligterData.settings.raycast.btnsInteractable;
            break;
        }
    }
    return hint;
}

void TutoPhase::CardInfo::Describe(Type<CardInfo>& a_type)
{
    a_type.Field("name", &CardInfo::name);
}

// The list of phases is absent here because each kind stores its own phase type; the derived
// classes describe it after calling Base.
void TutoPhase::Describe(Type<TutoPhase>& a_type)
{
    a_type.Field("waitToStartTime", &TutoPhase::waitToStartTime);
    a_type.Field("weight", &TutoPhase::weight);
    a_type.Field("activeRaycastWhenPhaseIsEnding", &TutoPhase::activeRaycastWhenPhaseIsEnding);
    a_type.Field("progressPreferenceSettings", &TutoPhase::progressPreferenceSettings);
}

// Playing a phase.

void TutoPhase::Phase::PlayBehaviour(TutoUIPanel& a_overlay, const std::vector<const TutoStep*>& a_steps)
{
    // This must come before HideHighlight, which does nothing while m_highlighter is null. Once
    // set, the reference is kept for later plays of the same phase.
    if (!m_highlighter)
        m_highlighter = a_overlay.tutoObjects.highligter;
    // Clears what an earlier phase may have left: its highlight, the image that blocks taps, and
    // the dialogue's hint, which goes back to a count of zero. The steps then switch on again just
    // what they need.
    HideHighlight();
    a_overlay.SetActiveNoRaycastImg(false);
    if (Dialogue* dialogue = a_overlay.tutoObjects.dialogue)
        dialogue->Refresh(false, TutoStep::HintOf(nullptr));

    for (int index = 0; index < static_cast<int>(a_steps.size()); ++index) {
        // A panel that is missing stops the phase where it stands.
        if (!PlayStep(a_overlay, a_steps, index))
            return;
    }
}

// Returns false only when a panel is neither found nor entered as a state, which ends the loop in
// PlayBehaviour. Other missing things, such as a map view or a highlight target, return true and
// the later steps still start. True does not mean that the step is over: a dialogue or a highlight
// also returns true. The index must be within a_steps, as it is not checked here.
bool TutoPhase::Phase::PlayStep(TutoUIPanel& a_overlay, const std::vector<const TutoStep*>& a_steps, int a_index)
{
    const TutoStep& step = *a_steps[static_cast<size_t>(a_index)];
    UIManager& ui = *Core::Instance().uiManager;
    switch (step.eGenericType) {
    case EGenericType::none:
        NextTutoStep();
        break;
    case EGenericType::dialogue:
        // When there is no dialogue or the overlay is not displayed, nothing is shown and the
        // overlay is not advanced.
        if (Dialogue* dialogue = a_overlay.tutoObjects.dialogue; dialogue && a_overlay.isDisplay) {
            dialogue->AddDialogueData(step.dialogueData);
            dialogue->DisplayNextStep();
            // A dialogue that is alone leaves the blocking image off, as PlayBehaviour set it.
            // With company the image goes on, and a highlighter step later in the list turns it
            // off again. For the list dialogue, highlighter it ends off; for highlighter, dialogue
            // it ends on, so the order of the steps matters.
            const bool alone = a_steps.size() == 1;
            dialogue->Refresh(alone, TutoStep::HintOf(&a_steps));
            if (!alone)
                a_overlay.SetActiveNoRaycastImg(true);
        }
        break;
    case EGenericType::highligter:
        a_overlay.SetActiveNoRaycastImg(false);
        DisplayHighligterByGoType(step.highligterData, false, 0);
        break;
    case EGenericType::openOrClosePanel: {
        // An existing panel is always preferred, and the state is tried only for opening. A
        // request to close a panel that is not found goes straight to the warning below.
        UIPanel* panel = ui.FindPanel(step.panelData.panelName);
        // A tab is opened as the navigation bar does, by entering its state, so that leaving it later hides it.
        if (!panel && step.panelData.state == TutoStep::EPanelState::open && EnterState(step.panelData.panelName)) {
            NextTutoStep();
            break;
        }
        if (!panel) {
            Logger::LogWarning(step.panelData.panelName + " to display is null", "TUTO");
            return false;
        }
        if (step.panelData.state == TutoStep::EPanelState::open) {
            ui.DisplayPanel(panel);
        } else {
            ui.HidePanel(panel);
            PlayUiSound("CloseClick");
        }
        NextTutoStep();
        break;
    }
    case EGenericType::openOrClickStepObject: {
        StoryStep* current = Core::Instance().storyManager->GetCurrentStep();
        RegionsDisplayer* map = RegionsDisplayer::Find();
        // Needs the map, a current story step and a view for that step. If one is missing the step
        // ends here without a highlight and without advancing.
        StepObject* view = map && current ? map->GetStepObjectRegionLoaded(current) : nullptr;
        if (!view)
            break;
        // A click is done for the player, so the overlay can advance at once. The other state only
        // points at the object and does not advance. The panel argument is null because the target
        // lies on the map.
        if (step.stepObjectData.state == TutoStep::EStepState::click) {
            view->OnClick();
            NextTutoStep();
        } else {
            DisplayHighligterByGoType(nullptr, AnchoredRect::Find(view->GetNode()), step.stepObjectData.settings,
                                      false);
        }
        break;
    }
    case EGenericType::claimReward: {
        const RewardPanel* reveal = ui.FindPanel<RewardPanel>("RewardPanel");
        // The highlight is given the reveal's own click delay as its wait, so the two durations
        // stay in step. Without a reveal or its view the wait is 0.
        const double wait = reveal && reveal->rewardView ? reveal->rewardView->clickNextDuration : 0;
        DisplayHighligterByGoType(step.highliterDataClaimReward, false, wait);
        break;
    }
    case EGenericType::playGame:
        // The launch goes through the button's own click handler. The sound and the advance follow
        // even when the pop-up or its button is absent, so the lesson does not stay on this step.
        if (auto* popup = ui.FindPanel<MatchDetailPopupPanel>("MatchDetailPopupPanel"); popup && popup->playButton)
            popup->playButton->OnLaunchClicked();
        PlayUiSound("PlayMatch");
        NextTutoStep();
        break;
    case EGenericType::other:
        // Advancing is now up to the override: PlayStep does not call NextTutoStep for this kind,
        // and an action that neither advances nor shows something leaves the overlay where it is.
        PlaySpecificBehaviour(a_overlay, a_index);
        break;
    }
    return true;
}

// The default ignores the step and does not advance. GenericPhase does not override it, so a step
// of the kind other has no effect there.
void TutoPhase::Phase::PlaySpecificBehaviour(TutoUIPanel&, int) {}

// Static, so it looks the overlay up on each call rather than keeping one. The call is dropped
// when no overlay exists or no phase is playing, so a late call cannot move an idle overlay.
void TutoPhase::Phase::NextTutoStep()
{
    if (TutoUIPanel* overlay = TutoUIPanel::Find(); overlay && overlay->phaseIsPlaying)
        overlay->NextStep();
}

void TutoPhase::Phase::BackTutoStep()
{
    if (TutoUIPanel* overlay = TutoUIPanel::Find(); overlay && overlay->phaseIsPlaying)
        overlay->BackStep();
}

void TutoPhase::Phase::HideHighlight()
{
    if (m_highlighter)
        m_highlighter->SetActiveContent(false);
}

// The old highlight is hidden before the name is resolved, so a failed lookup leaves no highlight
// on the previous target. The two warnings tell the failures apart: the first means that no object
// has that name, the second that the object has no rectangle. The unnamed flag is ignored.
void TutoPhase::Phase::DisplayHighligterByGoType(const Highlighter::FullData& a_data, bool, double a_wait)
{
    HideHighlight();
    const TutoRef::Object* target = Core::Instance().uiManager->GetTutoRefObject(a_data.rectTrsfrName);
    if (!target)
        return Logger::LogWarning(a_data.rectTrsfrName + " doesn't exist", "TUTO");
    if (!target->rectTransform)
        return Logger::LogWarning(a_data.rectTrsfrName + " doesn't found", "TUTO");
    if (m_highlighter)
        m_highlighter->Display(true, a_data.settings, *target, a_wait);
}

// For targets found at run time rather than by a stored name. A null target is accepted and simply
// leaves the highlight hidden; TutoPhase2 uses this for a card without a tile. Unlike the overload
// above, it logs nothing and passes no wait.
void TutoPhase::Phase::DisplayHighligterByGoType(UIPanel* a_panel, AnchoredRect* a_target,
                                                 const Highlighter::Settings& a_settings, bool)
{
    HideHighlight();
    if (!a_target || !m_highlighter)
        return;
    m_highlighter->Display(true, a_settings);
    m_highlighter->SetSelectorPosition(a_target, a_settings);
    m_highlighter->SetDeactivationRaycastBtn(a_panel, a_settings);
}

// The generic kind.

void TutoGenericPhase::SpecificBehaviour::Describe(Type<SpecificBehaviour>&) {}

void TutoGenericPhase::PhaseStep::Describe(Type<PhaseStep>& a_type)
{
    a_type.Base<TutoStep>();
    a_type.Field("specificBehaviour", &PhaseStep::specificBehaviour);
}

void TutoGenericPhase::GenericPhase::Describe(Type<GenericPhase>& a_type)
{
    a_type.Field("name", &GenericPhase::name);
    a_type.Field("steps", &GenericPhase::steps);
}

std::vector<const TutoStep*> TutoGenericPhase::GenericPhase::Steps() const
{
    return StepsOf(steps);
}

void TutoGenericPhase::Describe(Type<TutoGenericPhase>& a_type)
{
    a_type.Base<TutoPhase>();
    a_type.Field("phases", &TutoGenericPhase::phases);
}

std::vector<TutoPhase::Phase*> TutoGenericPhase::GetPhases()
{
    return PhasesOf(phases);
}

// The profile editor's kind.

void TutoPhase1::ButtonsNotOwnedGroup::Describe(Type<ButtonsNotOwnedGroup>& a_type)
{
    a_type.Field("isActive", &ButtonsNotOwnedGroup::isActive);
}

void TutoPhase1::SpecificBehaviour::Describe(Type<SpecificBehaviour>& a_type)
{
    a_type.Field("eSpecificBehaviour", &SpecificBehaviour::eSpecificBehaviour);
    a_type.Field("buttonsNotOwnedGroup", &SpecificBehaviour::buttonsNotOwnedGroup);
}

// Base adds the fields shared by all steps. PlayStep reaches specificBehaviour only through the
// kind other, so for the remaining kinds its value has no effect on play.
void TutoPhase1::PhaseStep::Describe(Type<PhaseStep>& a_type)
{
    a_type.Base<TutoStep>();
    a_type.Field("specificBehaviour", &PhaseStep::specificBehaviour);
}

void TutoPhase1::Phase1::Describe(Type<Phase1>& a_type)
{
    a_type.Field("name", &Phase1::name);
    a_type.Field("steps", &Phase1::steps);
}

std::vector<const TutoStep*> TutoPhase1::Phase1::Steps() const
{
    return StepsOf(steps);
}

// Works on the phase's own steps because the shared list holds only TutoStep pointers, which do
// not give access to specificBehaviour. An index outside the list returns without advancing.
void TutoPhase1::Phase1::PlaySpecificBehaviour(TutoUIPanel&, int a_stepIndex)
{
    const PhaseStep* step = StepAt(steps, a_stepIndex);
    if (!step)
        return;
    auto* editor = Core::Instance().uiManager->FindPanel<PlayerEditPopupPanel>("PlayerEditPopupPanel");
    switch (step->specificBehaviour.eSpecificBehaviour) {
    case ESpecificBehaviour::setPlayerInfoToPopup:
        // The editor may be absent; the work is then skipped but the overlay still advances. The
        // same holds for the next action.
        if (editor) {
            editor->SetInfo(Core::Instance().profilManager->selfProfile);
            editor->SetActiveClanDisplayerBtn(false);
        }
        NextTutoStep();
        break;
    case ESpecificBehaviour::setActiveButtonsNotOwnedGroup:
        if (editor) {
            editor->SetActiveButtonsNotOwnedObjects(step->specificBehaviour.buttonsNotOwnedGroup.isActive);
            editor->SetActiveClanDisplayerBtn(step->specificBehaviour.buttonsNotOwnedGroup.isActive);
        }
        NextTutoStep();
        break;
    case ESpecificBehaviour::saveProfile:
        // There are three outcomes. Without an editor the lesson moves on; a valid name is saved
        // before moving on; an invalid one plays the error sound and goes back a step, so that the
        // player can enter another name. Nothing is saved in that last case.
        if (!editor) {
            NextTutoStep();
        } else if (editor->NameIsValid()) {
            editor->Save();
            NextTutoStep();
        } else {
            PlayUiSound("Error");
            BackTutoStep();
        }
        break;
    case ESpecificBehaviour::openHandEditPanel:
        break;
    }
}

void TutoPhase1::Describe(Type<TutoPhase1>& a_type)
{
    a_type.Base<TutoPhase>();
    a_type.Field("phases", &TutoPhase1::phases);
}

std::vector<TutoPhase::Phase*> TutoPhase1::GetPhases()
{
    return PhasesOf(phases);
}

// The hand editor's kind.

void TutoPhase2::GetCardInHandEditData::Describe(Type<GetCardInHandEditData>& a_type)
{
    a_type.Field("cardInfos", &GetCardInHandEditData::cardInfos);
    a_type.Field("highlightSettings", &GetCardInHandEditData::highlightSettings);
}

void TutoPhase2::AnimationCardInHandEdit::Describe(Type<AnimationCardInHandEdit>& a_type)
{
    a_type.Field("cardFromName", &AnimationCardInHandEdit::cardFromName);
    a_type.Field("indexCardSlot", &AnimationCardInHandEdit::indexCardSlot);
    a_type.Field("animationDuration", &AnimationCardInHandEdit::animationDuration);
    a_type.Field("loops", &AnimationCardInHandEdit::loops);
}

// One structure carries the data of all the actions, and eSpecificBehaviour decides which part is
// read. For example, displayCardInfo reads only the card of that name, while refreshHandPanel
// reads none of them.
void TutoPhase2::SpecificBehaviour::Describe(Type<SpecificBehaviour>& a_type)
{
    a_type.Field("eSpecificBehaviour", &SpecificBehaviour::eSpecificBehaviour);
    a_type.Field("getCardInHandEditData", &SpecificBehaviour::getCardInHandEditData);
    a_type.Field("upgradeCard", &SpecificBehaviour::upgradeCard);
    a_type.Field("displayCardInfo", &SpecificBehaviour::displayCardInfo);
    a_type.Field("animationCardInHandEdit", &SpecificBehaviour::animationCardInHandEdit);
}

void TutoPhase2::PhaseStep::Describe(Type<PhaseStep>& a_type)
{
    a_type.Base<TutoStep>();
    a_type.Field("specificBehaviour", &PhaseStep::specificBehaviour);
}

void TutoPhase2::Phase2::Describe(Type<Phase2>& a_type)
{
    a_type.Field("name", &Phase2::name);
    a_type.Field("steps", &Phase2::steps);
}

std::vector<const TutoStep*> TutoPhase2::Phase2::Steps() const
{
    return StepsOf(steps);
}

// The actions fall into two groups. Those that press buttons or refresh the hand for the player
// advance at once, even when their panel is missing. Pointing at a card and playing the card
// animation do not advance from here.
void TutoPhase2::Phase2::PlaySpecificBehaviour(TutoUIPanel& a_overlay, int a_stepIndex)
{
    const PhaseStep* step = StepAt(steps, a_stepIndex);
    if (!step)
        return;
    const SpecificBehaviour& action = step->specificBehaviour;
    HandEditTabPanel* handEdit = a_overlay.HandEdit();
    CardInfoPopupPanel* cardInfo = a_overlay.CardInfo();
    CardManager& cards = *Core::Instance().cardManager;
    switch (action.eSpecificBehaviour) {
    case ESpecificBehaviour::getCardInHandEdit: {
        if (!handEdit)
            break;
        UICardHandEdit* tile = handEdit->GetUICardHandEdit(action.getCardInHandEditData.cardInfos.name);
        // The label shows level 1 whatever the card's real level is. Only the text of the tile
        // changes, not the card.
        if (tile && tile->levelText)
            tile->levelText->SetKey("KEY_GENERIC_LEVEL", {"1"});
        // A card that is not in the collection has no tile to point at, but the screen is freed all the same.
        a_overlay.SetActiveNoRaycastImg(false);
        DisplayHighligterByGoType(handEdit, tile ? AnchoredRect::Find(tile->GetNode()) : nullptr,
                                  action.getCardInHandEditData.highlightSettings, false);
        break;
    }
    case ESpecificBehaviour::displayCardInfo:
        if (cardInfo) {
            // The pop-up is given its card before it is displayed, and the card is looked up by
            // the name stored in the step.
            PlayUiSound("NormalClick");
            // The price stays as the pop-up shows it: the upgrade is charged like any other.
            cardInfo->SetCardToDisplay(cards.GetCardByName(action.displayCardInfo.name), 0, true, nullptr);
            Core::Instance().uiManager->DisplayPanel("CardInfoPopupPanel");
        }
        NextTutoStep();
        break;
    case ESpecificBehaviour::clickBtnLvlUpCardValidate:
        if (cardInfo) {
            PlayUiSound("NormalClick");
            // The label is blanked before DisplayPlayerDiff and gets its key after it, so the text
            // set here is the last one written by this step. A pop-up without that label still
            // runs DisplayPlayerDiff.
            if (cardInfo->yesBtnText)
                cardInfo->yesBtnText->SetText("");
            cardInfo->DisplayPlayerDiff();
            if (cardInfo->yesBtnText)
                cardInfo->yesBtnText->SetKey("KEY_GENERIC_YES");
        }
        NextTutoStep();
        break;
    case ESpecificBehaviour::clickBtnYesLvlUpCard:
        // The click is made only if the upgrade panel exists and the card name is known. The name
        // serves only as this check: YesClick takes no argument and acts on what the pop-up holds.
        // If a check fails the upgrade is skipped and the lesson goes on.
        if (cardInfo && Core::Instance().uiManager->FindPanel("UpgradeCardPanel") &&
            cards.GetCardByName(action.upgradeCard.name)) {
            cardInfo->YesClick();
            PlayUiSound("NormalClick");
        }
        NextTutoStep();
        break;
    case ESpecificBehaviour::playCardAnimationInHandEdit: {
        if (!handEdit)
            break;
        // The default indexCardSlot of 1 asks GetSlotTile for 0, and 4 asks for 3. The overlay
        // receives the tile to fly from, the tile to fly to, the loops and the duration, in that
        // order.
        const AnimationCardInHandEdit& flight = action.animationCardInHandEdit;
        // Slots count from 1 here; one that the hand does not have gives no tile.
        a_overlay.DisplayTutoCard(handEdit->GetUICardHandEdit(flight.cardFromName),
                                  handEdit->GetSlotTile(flight.indexCardSlot - 1), flight.loops,
                                  flight.animationDuration);
        break;
    }
    case ESpecificBehaviour::refreshHandPanel:
        // The scroll bar is switched on again with the refresh. Without the panel both are skipped
        // and the overlay still advances.
        if (handEdit) {
            handEdit->Refresh();
            handEdit->SetActiveScrollBar(true);
        }
        NextTutoStep();
        break;
    }
}

void TutoPhase2::Describe(Type<TutoPhase2>& a_type)
{
    a_type.Base<TutoPhase>();
    a_type.Field("phases", &TutoPhase2::phases);
}

std::vector<TutoPhase::Phase*> TutoPhase2::GetPhases()
{
    return PhasesOf(phases);
}

// The match selection's kind.

void TutoPhase3::GetItemInScrollView::Describe(Type<GetItemInScrollView>& a_type)
{
    a_type.Field("highligterSettings", &GetItemInScrollView::highligterSettings);
    a_type.Field("matchName", &GetItemInScrollView::matchName);
    a_type.Field("matchCategory", &GetItemInScrollView::matchCategory);
}

void TutoPhase3::SpecificBehaviour::Describe(Type<SpecificBehaviour>& a_type)
{
    a_type.Field("eSpecificBehaviour", &SpecificBehaviour::eSpecificBehaviour);
    a_type.Field("getItemInScrollView", &SpecificBehaviour::getItemInScrollView);
}

void TutoPhase3::PhaseStep::Describe(Type<PhaseStep>& a_type)
{
    a_type.Base<TutoStep>();
    a_type.Field("specificBehaviour", &PhaseStep::specificBehaviour);
}

void TutoPhase3::Phase3::Describe(Type<Phase3>& a_type)
{
    a_type.Field("name", &Phase3::name);
    a_type.Field("steps", &Phase3::steps);
}

std::vector<const TutoStep*> TutoPhase3::Phase3::Steps() const
{
    return StepsOf(steps);
}

// Every action but getItemInScrollViewTunnel just advances. That one needs the home panel, then
// clears the dialogue's hint and the blocking image, and stays on the step.
void TutoPhase3::Phase3::PlaySpecificBehaviour(TutoUIPanel& a_overlay, int a_stepIndex)
{
    const PhaseStep* step = StepAt(steps, a_stepIndex);
    if (!step)
        return;
    if (step->specificBehaviour.eSpecificBehaviour != ESpecificBehaviour::getItemInScrollViewTunnel) {
        NextTutoStep();
        return;
    }
    if (!a_overlay.Home())
        return;
    if (Dialogue* dialogue = a_overlay.tutoObjects.dialogue)
        dialogue->Refresh(false, TutoStep::HintOf(nullptr));
    a_overlay.SetActiveNoRaycastImg(false);
}

// All three rectangles must be on the same screen, as positions are compared through screen
// coordinates.
void TutoPhase3::Phase3::VerticalScrollSnapToObject(AnchoredRect& a_content, AnchoredRect& a_view,
                                                    AnchoredRect& a_target)
{
    // The layout is rebuilt first because the centres read below depend on it, and again at the
    // end so that it takes in the new position.
    a_content.RebuildLayout();
    // Both centres are converted to the view's local space, so that their difference is in the
    // same units as its height. Scrolling shifts both alike when the target moves with the
    // content, so the difference does not depend on where the list stands.
    const float contentY = a_view.ScreenToLocal(a_content.ScreenRect().Center()).y;
    const float targetY = a_view.ScreenToLocal(a_target.ScreenRect().Center()).y;
    // With the content centre at -300, the target at -700 and a view 400 high, the new position is
    // -300 + 700 - 200 = 200. A target at -500 gives 0. The value is not clamped here, so a target
    // near an end of the list can ask for a position beyond it.
    a_content.SetY(contentY - targetY - a_view.Height() / 2);
    a_content.RebuildLayout();
}

void TutoPhase3::Describe(Type<TutoPhase3>& a_type)
{
    a_type.Base<TutoPhase>();
    a_type.Field("phases", &TutoPhase3::phases);
}

} // namespace cb
