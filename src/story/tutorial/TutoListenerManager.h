// Decides which lesson to play from where the player stands in the story and from the stored progress of each lesson,
// and hands it to the overlay. It also shows the buttons that the story has reached.
#pragma once

#include "core/panels/UIManager.h"
#include "engine/scene/Component.h"
#include "story/tutorial/TutoListenerData.h"

#include <deque>
#include <map>
#include <memory>

namespace cb {

class StoryStep;
class TutoUIPanel;

class TutoListenerManager : public Component {
public:
    static void Describe(Type<TutoListenerManager>& a_type);

    void RegisterEvents();
    void UnregisterEvents();

    void InitSessionTutoPhase();
    void InitTutoPhase(bool a_hasPlayedOnceDuringTheSession);
    void CheckStepConditions();
    void CheckBtnConditions();
    static bool GetBtnsIsActive(const StoryStep& a_current, const StoryStep& a_btnStep);
    void PlayPhase();
    void EnqueuePhase(const TutoListenerData::StepCondition& a_condition);

    // The targets and button groups that the lessons name, for UIManager::TestTutoRefs.
    static std::vector<TutoStepRefs> RefsOf(const TutoListenerData& a_data);

    // The lessons waiting, for tests.
    size_t QueuedCount() const { return m_phaseToLaunch.size(); }

    std::shared_ptr<const TutoListenerData> listenerData;

private:
    TutoUIPanel* Overlay();

    Ref<TutoUIPanel> m_tutoUIPanel;
    std::deque<std::shared_ptr<TutoPhase>> m_phaseToLaunch;
    std::map<std::string, std::shared_ptr<TutoPhase>, std::less<>> m_phases;
};

} // namespace cb
