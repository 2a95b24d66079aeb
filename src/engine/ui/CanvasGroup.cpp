/*
 * Multiplies its alpha and saturation into the look passed down the tree, so nested groups
 * compound.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Type.h"

namespace cb {

void CanvasGroup::Describe(Type<CanvasGroup>& a_type)
{
    a_type.Field("alpha", &CanvasGroup::alpha);
    a_type.Field("saturation", &CanvasGroup::saturation);
    a_type.Field("interactable", &CanvasGroup::interactable);
    a_type.Field("blocksPointers", &CanvasGroup::blocksPointers);
}

void CanvasGroup::Apply(Look& a_look) const
{
    // Clamped, so that a group can fade what it is given but never brighten it.
    a_look.tint.a *= Clamp01(alpha);
    a_look.saturation *= saturation;
}

} // namespace cb
