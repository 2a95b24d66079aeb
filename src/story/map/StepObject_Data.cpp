/*
 * Registers four lists of step pictures and picks one by the step's type, by whether the step is
 * reached and, for a match, by its difficulty.
 */
#include "story/map/StepObject_Data.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "playerdata/story/StoryStep.h"

namespace cb {

void StepObject_Data::Describe(Type<StepObject_Data>& a_type)
{
    a_type.Required("matchSoloSprites", &StepObject_Data::matchSoloSprites);
    a_type.Required("bossSoloSprites", &StepObject_Data::bossSoloSprites);
    a_type.Required("rewardBtnSprites", &StepObject_Data::rewardBtnSprites);
    a_type.Required("tollBtnSprites", &StepObject_Data::tollBtnSprites);
}

std::shared_ptr<const Sprite> StepObject_Data::SpriteOf(const StoryStep& a_step) const
{
    // The step's type is the index here, so this order must follow the values of its enum.
    const Sprites* byType[] = {&matchSoloSprites, &bossSoloSprites, &rewardBtnSprites, &tollBtnSprites};
    const Sprites& sprites = *byType[static_cast<size_t>(a_step.type)];
    const auto difficulty = static_cast<size_t>(a_step.IsAMatch() ? std::max(a_step.staticData.difficulty, 0) : 0);
    // With 4 sprites, a reached match of difficulty 2 takes index 3, and one of difficulty 5 is
    // held to 3 too.
    return sprites.at(a_step.IsReached() ? std::min(difficulty + 1, sprites.size() - 1) : 0);
}

} // namespace cb
