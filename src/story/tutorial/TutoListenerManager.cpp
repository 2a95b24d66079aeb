/*
 * Decides, on certain game events, which lesson to play and which buttons to show. Each event
 * leads to InitTutoPhase, which queues at most one lesson that fits the current story step,
 * updates the buttons, then hands the heaviest waiting lesson to the overlay. m_phaseToLaunch
 * holds the waiting lessons and m_phases their names, and the two have to change together. RefsOf
 * stands apart: it lists the object and button names that an asset's lessons refer to.
 */
#include "story/tutorial/TutoListenerManager.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/panels/UIManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "playerdata/story/StoryManager.h"
#include "story/tutorial/TutoUIPanel.h"

#include <algorithm>

namespace cb {

void TutoListenerManager::Describe(Type<TutoListenerManager>& a_type)
{
    a_type.Field("listenerData", &TutoListenerManager::listenerData);
}

void TutoListenerManager::RegisterEvents()
{
    EventManager& events = *Core::Instance().eventManager;
    for (const char* name : {"InitTutoPhase", "RewardHasClaimed", "TreatLvlPlayer"})
        events.RegisterEvent(name, *this, &TutoListenerManager::InitSessionTutoPhase);
}

void TutoListenerManager::UnregisterEvents()
{
    EventManager& events = *Core::Instance().eventManager;
    // These names have to match the list in RegisterEvents; one left out here would stay
    // registered.
    for (const char* name : {"InitTutoPhase", "RewardHasClaimed", "TreatLvlPlayer"})
        events.UnregisterEvent(name, *this);
}

void TutoListenerManager::InitSessionTutoPhase()
{
    InitTutoPhase(false);
}

void TutoListenerManager::InitTutoPhase(bool)
{
    // Runs before PlayPhase so that a lesson found now can start in the same call.
    CheckStepConditions();
    CheckBtnConditions();
    PlayPhase();
}

void TutoListenerManager::CheckStepConditions()
{
    const StoryStep* current = Core::Instance().storyManager->GetCurrentStep();
    if (!current || !listenerData)
        return;
    for (const TutoListenerData::StepCondition& condition : listenerData->stepConditions) {
        const ProgressPreferenceSettings& progress = condition.progressPreference;
        // All three must hold: the stored progress, the story step and its status. A progress that
        // was never stored reads as 0, so a currentState of 0 fits a lesson not yet played.
        if (Prefs().GetInt(progress.name, 0) == progress.currentState && condition.guid == current->staticData.guid &&
            condition.status == current->Status()) {
            // The first match ends the search, so the order of conditions in the asset decides
            // between several that fit.
            EnqueuePhase(condition);
            return;
        }
    }
}

void TutoListenerManager::EnqueuePhase(const TutoListenerData::StepCondition& a_condition)
{
    if (!a_condition.phase)
        return;
    // The overlay is given only the phase, so the condition's progress settings travel on it. They
    // are written before the duplicate check, so a phase already waiting gets them too.
    a_condition.phase->progressPreferenceSettings = a_condition.progressPreference;
    const std::string& name = a_condition.phase->Name();
    // Events can repeat while a lesson waits; the name check keeps it from being queued twice.
    if (m_phases.contains(name))
        return;
    m_phases.emplace(name, a_condition.phase);
    m_phaseToLaunch.push_back(a_condition.phase);
}

TutoUIPanel* TutoListenerManager::Overlay()
{
    // Looked up on first need and kept; while none is found, each call tries again.
    if (!m_tutoUIPanel)
        m_tutoUIPanel = TutoUIPanel::Find();
    return m_tutoUIPanel;
}

void TutoListenerManager::PlayPhase()
{
    TutoUIPanel* overlay = Overlay();
    if (m_phaseToLaunch.empty()) {
        // With a lesson playing, the areas are left alone, as that lesson may still need them.
        if (overlay && !overlay->phaseIsPlaying)
            overlay->DeactivateAllRaycast();
        return;
    }
    // Heavier lessons go first, and the stable sort keeps equal weights in the order they were
    // queued: weights 1, 5, 5 launch the earlier 5 first.
    std::stable_sort(m_phaseToLaunch.begin(), m_phaseToLaunch.end(),
                     [](const auto& a_left, const auto& a_right) { return a_left->weight > a_right->weight; });
    // One lesson is taken per call; the others wait for a later check.
    std::shared_ptr<TutoPhase> next = std::move(m_phaseToLaunch.front());
    m_phaseToLaunch.pop_front();
    // Frees the name so the lesson can be queued again later. It has to come before the move
    // below, which empties next.
    m_phases.erase(next->Name());
    if (overlay)
        overlay->PlayPhase(std::move(next));
}

void TutoListenerManager::CheckBtnConditions()
{
    StoryManager& story = *Core::Instance().storyManager;
    const StoryStep* current = story.GetCurrentStep();
    // Without data, a current step or a progression id of at least 0, the buttons keep whatever
    // state they have.
    if (!listenerData || listenerData->buttonConditions.empty() || !current || story.GetWorldProgressionId(0) < 0)
        return;
    UIManager& ui = *Core::Instance().uiManager;
    for (const TutoListenerData::ButtonCondition& condition : listenerData->buttonConditions) {
        UIPanel* panel = ui.FindPanel(condition.panelName);
        if (condition.paths.empty())
            continue;
        const StoryStep* step = story.GetStep(condition.regionGuid, condition.stepGuid);
        // An unknown step or panel skips this condition only; its buttons stay as they are and the
        // rest are still handled.
        if (!step || !panel)
            continue;
        const bool isActive = GetBtnsIsActive(*current, *step);
        for (const std::string& path : condition.paths) {
            Node* node = panel->GetNode().Find(path);
            // A path that leads to a node without a Button is ignored, so other nodes are never
            // hidden by mistake in the data.
            if (node && node->Get<Button>())
                node->SetActive(isActive);
        }
    }
}

std::vector<TutoStepRefs> TutoListenerManager::RefsOf(const TutoListenerData& a_data)
{
    std::vector<TutoStepRefs> refs;
    // The ids are positions in the asset's own lists, so entries without a phase are skipped but
    // still counted: if entry 0 has none, entry 1 is reported as tutoId 1.
    for (int tutoId = 0; tutoId < static_cast<int>(a_data.stepConditions.size()); ++tutoId) {
        TutoPhase* asset = a_data.stepConditions[static_cast<size_t>(tutoId)].phase.get();
        if (!asset)
            continue;
        const std::vector<TutoPhase::Phase*> phases = asset->GetPhases();
        for (int phaseId = 0; phaseId < static_cast<int>(phases.size()); ++phaseId) {
            const std::vector<const TutoStep*> steps = phases[static_cast<size_t>(phaseId)]->Steps();
            for (int stepId = 0; stepId < static_cast<int>(steps.size()); ++stepId) {
                const TutoStep& step = *steps[static_cast<size_t>(stepId)];
                TutoStepRefs names{.phaseName = asset->Name(), .tutoId = tutoId, .phaseId = phaseId, .stepId = stepId};
                const auto add = [&names](const Highlighter::FullData& a_data) {
                    names.objectNames.push_back(a_data.rectTrsfrName);
                    names.buttonNames.insert(names.buttonNames.end(), a_data.settings.btnsToDeactivatedNames.begin(),
                                             a_data.settings.btnsToDeactivatedNames.end());
                };
                // Two kinds of step carry full highlight data with a named target.
                // openOrClickStepObject adds button names only, and steps that name nothing get no
                // entry.
                if (step.eGenericType == TutoStep::EGenericType::highligter)
                    add(step.highligterData);
                else if (step.eGenericType == TutoStep::EGenericType::claimReward)
                    add(step.highliterDataClaimReward);
                else if (step.eGenericType == TutoStep::EGenericType::openOrClickStepObject)
                    names.buttonNames = step.stepObjectData.settings.btnsToDeactivatedNames;
                if (!names.objectNames.empty() || !names.buttonNames.empty())
                    refs.push_back(std::move(names));
            }
        }
    }
    return refs;
}

// Compares progressions, with a button's own step settled first because the strict comparison
// would hide it there. With the current step at 5, a button step at 4 shows and one at 6 does not;
// a different step that is also at 5 shows only while the current step is a reward.
bool TutoListenerManager::GetBtnsIsActive(const StoryStep& a_current, const StoryStep& a_btnStep)
{
    const int current = a_current.staticData.progression;
    const int button = a_btnStep.staticData.progression;
    if (a_btnStep.staticData.guid == a_current.staticData.guid)
        return true;
    return a_current.type == StoryStep::EType::reward ? button <= current : button < current;
}

} // namespace cb
