// The menu through which a player leaves a match. The sound is muffled behind it, but the battle goes on.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class AnchoredRect;

class GameMenuPanel : public UIPanel {
public:
    static void Describe(Type<GameMenuPanel>& a_type);

    void DisplayMenuCanvas(bool a_value);
    // True leaves the match.
    void OnQuitChoiceButtonClicked(bool a_value);
    // Puts the button that opens the menu in the bottom corner across the screen from the hand: true, with the hand
    // on the left, is the right one.
    void SetMenuButtonSide(bool a_isLeft);

    Ref<Node> menuObj;
    Ref<AnchoredRect> menuButtonRtrsf;
    float changingLowpassAudioDuration = 0.5f; // seconds
};

} // namespace cb
