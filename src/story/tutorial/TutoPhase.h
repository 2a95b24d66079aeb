// A lesson: a list of phases that the overlay plays one after the other. The steps of a phase all start together.
// Four kinds exist; the generic one, and those of the profile editor, the hand editor and the match selection, each
// with actions of its own.
#pragma once

#include "engine/scene/Asset.h"
#include "match/dialogue/DialogueData.h"
#include "story/tutorial/Highlighter.h"

#include <string>
#include <vector>

namespace cb {

class TutoUIPanel;

// The stored integer that records how far a lesson went.
struct ProgressPreferenceSettings {
    static void Describe(Type<ProgressPreferenceSettings>& a_type);

    std::string name; // Empty for none.
    int currentState = 0;
    int newState = 0; // Stored when the lesson starts.
};

struct DialogueStepsHint;

struct TutoStep {
    enum class EGenericType {
        none,
        dialogue,
        highligter,
        openOrClosePanel,
        openOrClickStepObject,
        claimReward,
        playGame,
        other
    };
    enum class EPanelState { close, open };
    enum class EStepState { open, click };

    struct PanelData {
        static void Describe(Type<PanelData>& a_type);

        std::string panelName;
        EPanelState state = EPanelState::open;
    };

    struct StepObjectData {
        static void Describe(Type<StepObjectData>& a_type);

        EStepState state = EStepState::open;
        Highlighter::Settings settings;
    };

    static void Describe(Type<TutoStep>& a_type);
    virtual ~TutoStep() = default;

    // What the dialogue's tap area needs to know of the steps shown with it; null for none.
    static DialogueStepsHint HintOf(const std::vector<const TutoStep*>* a_steps);

    EGenericType eGenericType = EGenericType::none;
    DialogueData dialogueData;
    Highlighter::FullData highligterData;
    PanelData panelData;
    StepObjectData stepObjectData;
    Highlighter::FullData highliterDataClaimReward;
};

class TutoPhase : public Asset {
public:
    // A card by its name.
    struct CardInfo {
        static void Describe(Type<CardInfo>& a_type);

        std::string name;
    };

    // The base of each kind's phase.
    class Phase {
    public:
        virtual ~Phase() = default;

        // Starts every step of the list, in order, in this same call.
        void PlayBehaviour(TutoUIPanel& a_overlay, const std::vector<const TutoStep*>& a_steps);
        virtual void PlaySpecificBehaviour(TutoUIPanel& a_overlay, int a_stepIndex);
        virtual std::vector<const TutoStep*> Steps() const = 0;

        static void NextTutoStep();
        static void BackTutoStep();
        void HideHighlight();
        void DisplayHighligterByGoType(const Highlighter::FullData& a_data, bool a_hand, double a_wait);
        void DisplayHighligterByGoType(UIPanel* a_panel, AnchoredRect* a_target,
                                       const Highlighter::Settings& a_settings, bool a_hand);

        std::string name;
        Ref<Highlighter> m_highlighter;

    protected:
        // Whether the step finished at once.
        bool PlayStep(TutoUIPanel& a_overlay, const std::vector<const TutoStep*>& a_steps, int a_index);
    };

    static void Describe(Type<TutoPhase>& a_type);

    // None for the match-selection kind, which the overlay does not play.
    virtual std::vector<Phase*> GetPhases() { return {}; }

    float waitToStartTime = 2;
    float weight = 0;
    bool activeRaycastWhenPhaseIsEnding = false;
    ProgressPreferenceSettings progressPreferenceSettings;
};

class TutoGenericPhase : public TutoPhase {
public:
    enum class ESpecificBehaviour {};

    struct SpecificBehaviour {
        static void Describe(Type<SpecificBehaviour>& a_type);

        ESpecificBehaviour eSpecificBehaviour{};
    };

    struct PhaseStep : TutoStep {
        static void Describe(Type<PhaseStep>& a_type);

        SpecificBehaviour specificBehaviour;
    };

    class GenericPhase : public Phase {
    public:
        static void Describe(Type<GenericPhase>& a_type);
        std::vector<const TutoStep*> Steps() const override;

        std::vector<PhaseStep> steps;
    };

    static void Describe(Type<TutoGenericPhase>& a_type);
    std::vector<Phase*> GetPhases() override;

    std::vector<GenericPhase> phases;
};

// Lessons on the profile editor.
class TutoPhase1 : public TutoPhase {
public:
    enum class ESpecificBehaviour {
        setPlayerInfoToPopup,
        setActiveButtonsNotOwnedGroup,
        saveProfile,
        openHandEditPanel
    };

    struct ButtonsNotOwnedGroup {
        static void Describe(Type<ButtonsNotOwnedGroup>& a_type);

        bool isActive = false;
    };

    struct SpecificBehaviour {
        static void Describe(Type<SpecificBehaviour>& a_type);

        ESpecificBehaviour eSpecificBehaviour = ESpecificBehaviour::setPlayerInfoToPopup;
        ButtonsNotOwnedGroup buttonsNotOwnedGroup;
    };

    struct PhaseStep : TutoStep {
        static void Describe(Type<PhaseStep>& a_type);

        SpecificBehaviour specificBehaviour;
    };

    class Phase1 : public Phase {
    public:
        static void Describe(Type<Phase1>& a_type);
        std::vector<const TutoStep*> Steps() const override;
        void PlaySpecificBehaviour(TutoUIPanel& a_overlay, int a_stepIndex) override;

        std::vector<PhaseStep> steps;
    };

    static void Describe(Type<TutoPhase1>& a_type);
    std::vector<Phase*> GetPhases() override;

    std::vector<Phase1> phases;
};

// Lessons on the hand editor and the upgrade of a card.
class TutoPhase2 : public TutoPhase {
public:
    enum class ESpecificBehaviour {
        getCardInHandEdit,
        displayCardInfo,
        clickBtnLvlUpCardValidate,
        clickBtnYesLvlUpCard,
        playCardAnimationInHandEdit,
        refreshHandPanel
    };

    struct GetCardInHandEditData {
        static void Describe(Type<GetCardInHandEditData>& a_type);

        CardInfo cardInfos;
        Highlighter::Settings highlightSettings;
    };

    struct AnimationCardInHandEdit {
        static void Describe(Type<AnimationCardInHandEdit>& a_type);

        std::string cardFromName;
        int indexCardSlot = 1; // From 1.
        float animationDuration = 1;
        int loops = 1;
    };

    struct SpecificBehaviour {
        static void Describe(Type<SpecificBehaviour>& a_type);

        ESpecificBehaviour eSpecificBehaviour = ESpecificBehaviour::getCardInHandEdit;
        GetCardInHandEditData getCardInHandEditData;
        CardInfo upgradeCard;
        CardInfo displayCardInfo;
        AnimationCardInHandEdit animationCardInHandEdit;
    };

    struct PhaseStep : TutoStep {
        static void Describe(Type<PhaseStep>& a_type);

        SpecificBehaviour specificBehaviour;
    };

    class Phase2 : public Phase {
    public:
        static void Describe(Type<Phase2>& a_type);
        std::vector<const TutoStep*> Steps() const override;
        void PlaySpecificBehaviour(TutoUIPanel& a_overlay, int a_stepIndex) override;

        std::vector<PhaseStep> steps;
    };

    static void Describe(Type<TutoPhase2>& a_type);
    std::vector<Phase*> GetPhases() override;

    std::vector<Phase2> phases;
};

// Lessons on the match selection. The overlay does not play this kind.
class TutoPhase3 : public TutoPhase {
public:
    enum class ESpecificBehaviour {
        openTunnel,
        displayMatchSelection,
        getItemInScrollViewTunnel,
        displaySelectedMatch,
        displayLeagueBadgeInfos,
        hideLeagueBadgeInfos,
        onRewardClickedInMatchSelection,
        hideMatchSelection,
        activeTunel
    };

    struct GetItemInScrollView {
        static void Describe(Type<GetItemInScrollView>& a_type);

        Highlighter::Settings highligterSettings;
        std::string matchName;
        std::string matchCategory;
    };

    struct SpecificBehaviour {
        static void Describe(Type<SpecificBehaviour>& a_type);

        ESpecificBehaviour eSpecificBehaviour = ESpecificBehaviour::openTunnel;
        GetItemInScrollView getItemInScrollView;
    };

    struct PhaseStep : TutoStep {
        static void Describe(Type<PhaseStep>& a_type);

        SpecificBehaviour specificBehaviour;
    };

    class Phase3 : public Phase {
    public:
        static void Describe(Type<Phase3>& a_type);
        std::vector<const TutoStep*> Steps() const override;
        void PlaySpecificBehaviour(TutoUIPanel& a_overlay, int a_stepIndex) override;

        // Scrolls a vertical list so that the target sits half a view below its top.
        static void VerticalScrollSnapToObject(AnchoredRect& a_content, AnchoredRect& a_view, AnchoredRect& a_target);

        std::vector<PhaseStep> steps;
    };

    static void Describe(Type<TutoPhase3>& a_type);

    std::vector<Phase3> phases;
};

} // namespace cb
