// The lines of a dialogue, each spoken by a character from one corner of the screen.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace cb {

class Sprite;

class DialogueData : public Asset {
public:
    // Corners 0 and 2 are the left side, 1 and 3 the right.
    enum class EPosition { BottomLeft, BottomRight, TopLeft, TopRight };
    // Which of the bubble's pins points at the character.
    enum class EDialogueYPosition { top, middle, bottom };

    struct DialogueStep {
        static void Describe(Type<DialogueStep>& a_type);

        bool IsOnRightSide() const
        {
            return imagePosition == EPosition::BottomRight || imagePosition == EPosition::TopRight;
        }

        std::shared_ptr<const Sprite> sprite;
        std::string locKeyText;
        EPosition imagePosition = EPosition::BottomLeft;
        EDialogueYPosition dialogueYPosition = EDialogueYPosition::middle;
        float divideSizeFactor = 1; // Above 1, the bubble's width is divided by it.
    };

    // Described for the data, read by nothing.
    struct AnimationCardInHandEdit {
        static void Describe(Type<AnimationCardInHandEdit>& a_type);

        std::string cardFromName;
        int indexCardSlot = 0;
        float animationDuration = 0;
    };

    static void Describe(Type<DialogueData>& a_type);

    std::vector<DialogueStep> steps;
};

} // namespace cb
