// What the dialogue asks of the tutorial's overlay, which lies above it and may be absent, as it is in a match.
#pragma once

#include <cstddef>
#include <optional>

namespace cb {

// Implemented by "TutoUIPanel".
class TutorialOverlayView {
public:
    virtual ~TutorialOverlayView() = default;

    virtual void ShowInputBlocker() = 0;
    // A tutorial asset is being played.
    virtual bool IsPlayingTutorial() const = 0;
    virtual void NextStep() = 0;
    // The guide comes in on this side of the screen; what the overlay shows of its own keeps to the other.
    virtual void OnGuideSide(bool a_isOnRight) = 0;
};

// What the tap area needs to know of the tutorial steps that are shown with the dialogue.
struct DialogueStepsHint {
    size_t count = 0; // 0 without a list
    // Of the first highlighting step among them: whether its highlight leaves its buttons pressable.
    std::optional<bool> highlighterButtonsInteractable;
};

} // namespace cb
