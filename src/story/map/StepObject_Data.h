// The pictures of the story's steps, by kind.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class Sprite;
class StoryStep;

struct StepObject_Data : Asset {
    // The first is for a step that the player has not reached. A match has one more for each difficulty.
    using Sprites = std::vector<std::shared_ptr<const Sprite>>;

    static void Describe(Type<StepObject_Data>& a_type);

    std::shared_ptr<const Sprite> SpriteOf(const StoryStep& a_step) const;

    Sprites matchSoloSprites;
    Sprites bossSoloSprites;
    Sprites rewardBtnSprites;
    Sprites tollBtnSprites;
};

} // namespace cb
