/*
 * Offers a scene's clip two actions: one starts the logo's music, the other replaces the scene
 * with the Root template.
 */
#include "core/startup/Splashscreen.h"

#include "core/audio/AudioData.h"
#include "core/startup/LoadingMusic.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"

namespace cb {

void Splashscreen::Describe(Type<Splashscreen>& a_type)
{
    a_type.Field("logoMusic", &Splashscreen::logoMusic);
    a_type.Required("musicData", &Splashscreen::musicData);
    a_type.Action("PlayLogoSound", &Splashscreen::PlayLogoSound);
    a_type.Action("NextScene", &Splashscreen::NextScene);
}

void Splashscreen::PlayLogoSound()
{
    logoMusic->Play(musicData);
}

void Splashscreen::NextScene()
{
    // The pointer that Load returns lives until the end of this statement, so the template is held
    // throughout the LoadScene call.
    Stage::Current().LoadScene(Require(Assets().Load<NodeTemplate>("Root").get()));
}

} // namespace cb
