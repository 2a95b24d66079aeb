// A sprite in a rectangle, whole or filled in part. Without a sprite it draws nothing.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace cb {

enum class EImageFit : uint8_t {
    Stretch, // sliced, if the sprite has borders
    Contain, // keeps its proportions, inside the rectangle
    Cover,   // keeps its proportions, cut to the rectangle
    Tile,
};

enum class EImageFill : uint8_t { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

class Image : public Graphic {
public:
    static void Describe(Type<Image>& a_type);

    // Gives the rectangle the sprite's own size.
    void SizeToSprite();

    void Draw(DrawList& a_list, const Affine& a_transform, const Paint& a_paint) override;

    std::shared_ptr<const Sprite> sprite;
    std::shared_ptr<const Sprite> spriteOverride; // shown instead, while a control is pressed or disabled
    EImageFit fit = EImageFit::Stretch;
    float borderScale = 1;       // also scales tiles
    Rect crop{Vec2(0), Vec2(1)}; // the part of an unsliced sprite that is shown

    EImageFill fill = EImageFill::None;
    float fillAmount = 1;
    float fillStart = 90;  // degrees, for the two radial fills; 90 is the top
    float fillSweep = 360; // degrees that a full radial fill covers

    float dissolve = 0;
    EBlend blend = EBlend::Normal;

private:
    Rect FilledPart() const;
    void DrawSector(DrawList& a_list, const Affine& a_transform, const Sprite& a_sprite, const Rect& a_rect,
                    const Paint& a_paint) const;
};

// For a screen that hides and is not seen again for a while: the device may free the pages of its pictures a few
// frames after their last drawing, rather than some seconds later, so that what shows next has the memory at once.
// Pages that a picture elsewhere on the stage shows, or may show once its screen is shown, are kept.
void LetGoPagesOnlyUnder(const Node& a_screen);

// The pages that the screen's pictures draw once it is shown, those below a node that is itself hidden left out, held
// on the device while the holds last (decoded ahead now where they are not there).
std::vector<Texture::Hold> HoldPagesShownUnder(const Node& a_screen);

} // namespace cb
