/*
 * Copies an image's fill amount into anchors at each late update: one component moves a separate
 * rectangle to the end of the fill, the other stretches the image's own rectangle.
 */
#include "core/widgets/FillFollowers.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace cb {

void FillBarTracker::Describe(Type<FillBarTracker>& a_type)
{
    a_type.Field("image", &FillBarTracker::image);
    a_type.Field("rtrsf", &FillBarTracker::rtrsf);
}

void FillBarTracker::LateUpdate()
{
    const float fill = Clamp01(image->fillAmount);
    // Equal left and right anchors pin the rectangle to one point across its parent; the vertical
    // anchors are kept.
    rtrsf->SetAnchors({fill, rtrsf->AnchorMin().y}, {fill, rtrsf->AnchorMax().y});
    rtrsf->SetX(0);
}

void Image_FillToSliced::Describe(Type<Image_FillToSliced>& a_type)
{
    a_type.Field("img", &Image_FillToSliced::img);
    a_type.Field("minSize", &Image_FillToSliced::minSize);
}

void Image_FillToSliced::LateUpdate()
{
    AnchoredRect& rect = img->GetRect();
    // With a minSize of 0.1, a fill of 0.5 puts the right anchor at 0.55.
    rect.SetAnchorMax({Lerp(minSize, 1.0f, Clamp01(img->fillAmount)), rect.AnchorMax().y});
    // Without an offset, the right edge lies exactly on the anchor.
    rect.SetOffsetMax({0, rect.OffsetMax().y});
}

} // namespace cb
