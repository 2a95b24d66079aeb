/*
 * Puts one card's art into up to three images, each with its own position and scale from the same
 * ArtData. LoadArtData first switches the images on or off, then PlaceArt fills those that are
 * there.
 */
#include "screens/collection/cards/ArtDisplayer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"

namespace cb {

namespace {

void PlaceArt(Image* a_image, const ArtData& a_data, Vec2 a_position, float a_scale)
{
    if (!a_image)
        return;
    a_image->sprite = a_data.art;
    // Both anchors move together, so the image keeps its parent's size and is only shifted: an x
    // of 0.25 spans 0.25 to 1.25, a quarter of the width. Zero offsets make it fill exactly that
    // span, before scaling.
    a_image->GetRect().SetAnchors(a_position, a_position + 1.0f);
    a_image->GetRect().SetOffsets(Vec2(0), Vec2(0));
    a_image->GetNode().SetUniformScale(a_scale);
}

} // namespace

void ArtData::Describe(Type<ArtData>& a_type)
{
    a_type.Required("art", &ArtData::art);
    a_type.Field("fadeArtPos", &ArtData::fadeArtPos);
    a_type.Field("fadeArtScale", &ArtData::fadeArtScale);
    a_type.Field("fadeColor", &ArtData::fadeColor);
    a_type.Field("artPos", &ArtData::artPos);
    a_type.Field("artScale", &ArtData::artScale);
    a_type.Field("shopArtPos", &ArtData::shopArtPos);
    a_type.Field("shopArtScale", &ArtData::shopArtScale);
}

void ArtDisplayer::Describe(Type<ArtDisplayer>& a_type)
{
    a_type.Optional("fadeArtImage", &ArtDisplayer::fadeArtImage);
    a_type.Optional("artImage", &ArtDisplayer::artImage);
    a_type.Optional("shopPreviewImage", &ArtDisplayer::shopPreviewImage);
}

void ArtDisplayer::LoadArtData(const ArtData* a_artData)
{
    for (Image* image : {fadeArtImage, artImage, shopPreviewImage}) {
        if (image)
            image->SetEnabled(a_artData != nullptr);
    }
    // The images keep their last sprite, but are already disabled.
    if (!a_artData)
        return;
    PlaceArt(fadeArtImage, *a_artData, a_artData->fadeArtPos, a_artData->fadeArtScale);
    PlaceArt(artImage, *a_artData, a_artData->artPos, a_artData->artScale);
    PlaceArt(shopPreviewImage, *a_artData, a_artData->shopArtPos, a_artData->shopArtScale);
    if (fadeArtImage)
        fadeArtImage->color = a_artData->fadeColor;
}

} // namespace cb
