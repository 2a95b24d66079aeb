/*
 * Registers the fields of the dialogue data by name, from the list of steps down to the contents
 * of a step. Dialogue copies the steps into its own queue, so playing them leaves the data
 * unchanged.
 */
#include "match/dialogue/DialogueData.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"

namespace cb {

void DialogueData::DialogueStep::Describe(Type<DialogueStep>& a_type)
{
    a_type.Field("sprite", &DialogueStep::sprite);
    a_type.Field("locKeyText", &DialogueStep::locKeyText);
    a_type.Field("imagePosition", &DialogueStep::imagePosition);
    a_type.Field("dialogueYPosition", &DialogueStep::dialogueYPosition);
    // Dialogue divides only by values above 1, so 0, 0.5 and 1 all leave the full width.
    a_type.Field("divideSizeFactor", &DialogueStep::divideSizeFactor);
}

void DialogueData::AnimationCardInHandEdit::Describe(Type<AnimationCardInHandEdit>& a_type)
{
    a_type.Field("cardFromName", &AnimationCardInHandEdit::cardFromName);
    a_type.Field("indexCardSlot", &AnimationCardInHandEdit::indexCardSlot);
    a_type.Field("animationDuration", &AnimationCardInHandEdit::animationDuration);
}

void DialogueData::Describe(Type<DialogueData>& a_type)
{
    a_type.Field("steps", &DialogueData::steps);
}

} // namespace cb
