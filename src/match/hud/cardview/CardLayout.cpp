/*
 * Binds the parts of a card to its template and sets one saturation on five of its images
 * together. The texts and legendaryVfx are not touched by it.
 */
#include "match/hud/cardview/CardLayout.h"

#include "core/audio/AudioManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cb {

void CardLayout::Describe(Type<CardLayout>& a_type)
{
    // These bindings are optional, so a template may leave the member null, and code that uses one
    // has to test it first, as SetBlackAndWhiteValue does.
    a_type.Optional("backgroundImage", &CardLayout::backgroundImage);
    a_type.Optional("frameImage", &CardLayout::frameImage);
    a_type.Optional("portraitImage", &CardLayout::portraitImage);
    a_type.Optional("incomeImage", &CardLayout::incomeImage);
    a_type.Optional("archetypeImage", &CardLayout::archetypeImage);
    a_type.Optional("incomeText", &CardLayout::incomeText);
    a_type.Optional("nameText", &CardLayout::nameText);
    a_type.Field("legendaryVfx", &CardLayout::legendaryVfx);
    a_type.Action("PlayFxSound", &CardLayout::PlayFxSound);
}

void CardLayout::SetBlackAndWhiteValue(float a_saturation)
{
    for (Image* image : {backgroundImage, frameImage, portraitImage, incomeImage, archetypeImage}) {
        // An image left out of the template is skipped and the rest still change.
        if (image)
            image->saturation = a_saturation;
    }
}

void CardLayout::PlayFxSound(std::string_view a_name)
{
    PlayUiSound(a_name);
}

} // namespace cb
