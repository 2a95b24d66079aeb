/*
 * Keeps a star's on or off value and shows it, either at once or through a clip that calls
 * RefreshStarSprite back.
 */
#include "story/map/StepObject_Star.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace cb {

void StepObject_Star::Describe(Type<StepObject_Star>& a_type)
{
    a_type.Field("anim", &StepObject_Star::anim);
    a_type.Field("image", &StepObject_Star::image);
    a_type.Required("onSprite", &StepObject_Star::onSprite);
    a_type.Required("offSprite", &StepObject_Star::offSprite);
    a_type.Action("RefreshStarSprite", &StepObject_Star::RefreshStarSprite);
}

void StepObject_Star::SetValue(bool a_value, bool a_animate)
{
    // The new value is stored before the clip starts, so the clip's call reads it. An unchanged
    // value just refreshes the picture.
    if (std::exchange(m_value, a_value) != a_value && a_animate)
        anim->Play();
    else
        RefreshStarSprite();
}

void StepObject_Star::RefreshStarSprite()
{
    image->sprite = m_value ? onSprite : offSprite;
}

} // namespace cb
