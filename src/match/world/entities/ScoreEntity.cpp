/*
 * Shows a text with an animation, and leaves its release to the late update of the base class.
 */
#include "match/world/entities/ScoreEntity.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Type.h"
#include "engine/text/TextRenderer.h"

namespace cb {

void ScoreEntity::Describe(Type<ScoreEntity>& a_type)
{
    a_type.Base<ScreenSizedEntity>();
    a_type.Field("scoreText", &ScoreEntity::scoreText);
    a_type.Field("anim", &ScoreEntity::anim);
}

void ScoreEntity::SetData(std::string a_text)
{
    constexpr int64_t kLifetime = 4000;
    // A text set at 10000 goes once the server time is past 14000. Another call starts the span
    // anew.
    releaseAt = ServerNow() + kLifetime;
    scoreText->text = std::move(a_text);
    anim->Play();
}

} // namespace cb
