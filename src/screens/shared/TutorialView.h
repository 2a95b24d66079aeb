// What the screens ask of the tutorial's overlay, the panel "TutoUIPanel", which implements it.
#pragma once

namespace cb {

class TutorialView {
public:
    // The canvas order of a screen that must be seen over a lesson.
    static constexpr int kOrderAbove = 10500;

    virtual ~TutorialView() = default;

    // Null unless a lesson is playing.
    static TutorialView* Playing();

    virtual bool IsPhasePlaying() const = 0;
    // Shows or hides the content of its highlighter.
    virtual void SetHighlightActive(bool a_isActive) = 0;
};

} // namespace cb
