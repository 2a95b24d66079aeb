/*
 * Greys its icon out or plays its bubble's clip when told to, and passes a click up to the panel
 * above it, which hands the choice of filter to the collection.
 */
#include "screens/collection/hands/CardFilterToggle.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "screens/collection/hands/HandEditTabPanel.h"

namespace cb {

void CardFilterToggle::Describe(Type<CardFilterToggle>& a_type)
{
    a_type.Field("icon", &CardFilterToggle::icon);
    a_type.Field("anim", &CardFilterToggle::anim);
    a_type.Action("OnClick", &CardFilterToggle::OnClick);
}

void CardFilterToggle::UpdateVisual(bool a_isActive)
{
    constexpr Color kInactiveColor{0.586f, 0.586f, 0.586f, 1};
    icon->color = a_isActive ? kWhite : kInactiveColor;
    icon->saturation = a_isActive ? 1 : 0;
}

void CardFilterToggle::DisplayInfo()
{
    if (!anim->IsPlaying())
        anim->Play();
}

void CardFilterToggle::HideInfo()
{
    constexpr float kClosingStart = 1.9f; // seconds into the clip
    // A clip already past this point runs on, since a jump would rewind it: at 0.4 seconds it
    // skips to 1.9, at 2.1 it is left alone.
    if (anim->IsPlaying() && anim->Seconds() < kClosingStart)
        anim->SampleAt(kClosingStart);
}

void CardFilterToggle::ResetInfo()
{
    anim->Stop();
    anim->GetNode().SetScale({1, 0});
}

void CardFilterToggle::OnClick()
{
    Require(GetNode().GetInParents<HandEditTabPanel>()).OnFilterUpdate(this);
}

} // namespace cb
