// What a lesson asks of the speech bubble that it talks through, and the lines that it gives it.
#pragma once

#include "engine/scene/Asset.h"

#include <memory>
#include <string>
#include <vector>

namespace cb {

class Sprite;
struct TutoStep;

// The lines of one dialogue step, spoken one at a time.
struct TutoDialogueData {
    // The corner of the speaker's picture; 0 and 2 are on the left.
    enum class EPosition { BottomLeft, BottomRight, TopLeft, TopRight };
    // Which side of the bubble points at the speaker.
    enum class EDialogueYPosition { top, middle, bottom };

    struct DialogueStep {
        static void Describe(Type<DialogueStep>& a_type);

        std::shared_ptr<const Sprite> sprite;
        std::string locKeyText;
        EPosition imagePosition = EPosition::BottomLeft;
        EDialogueYPosition dialogueYPosition = EDialogueYPosition::middle;
        float divideSizeFactor = 1; // Above 1, the bubble's width is divided by it.
    };

    static void Describe(Type<TutoDialogueData>& a_type);

    std::vector<DialogueStep> steps;
};

// The bubble calls the overlay's NextStep once the last line of a sequence has gone.
class TutoDialogue {
public:
    virtual ~TutoDialogue() = default;

    virtual bool IsDisplayed() const = 0;
    virtual void AddDialogueData(const TutoDialogueData& a_data) = 0;
    virtual void ClearDialogueSteps() = 0;
    virtual void DisplayNextStep() = 0;
    // Cuts the line on show short and goes on to the next, or closes.
    virtual void StopDialogue() = 0;
    virtual void CloseDialogue() = 0;
    // Shows or hides the tap area.
    virtual void SetActiveRaycast(bool a_value) = 0;
    // The tap area, hint and backdrop for the steps of the phase on show; null for none.
    virtual void Refresh(bool a_raycastIsActive, const std::vector<const TutoStep*>* a_steps) = 0;
};

} // namespace cb
