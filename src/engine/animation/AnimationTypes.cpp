/*
 * Adds the animator, the clip player and the assets they run on to the registry.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Type.h"

namespace cb {

void RegisterAnimationTypes(TypeRegistry& a_types)
{
    a_types.Add<Animator, Clip, ClipPlayer, StateMachine>();
}

} // namespace cb
