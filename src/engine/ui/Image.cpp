/*
 * Draws a sprite as a quad, tiles, slices or a fan, depending on the fit and the fill, and manages
 * texture pages for whole screens. Draw first picks the sprite and adjusts either the rectangle or
 * the texture coordinates to the fit, then chooses one way of drawing. The two page functions walk
 * the node tree and look at both sprites of an image, since either may be shown. One counts hidden
 * pictures as users of a page, the other holds pages only for pictures that would be visible.
 */
#include "engine/ui/Image.h"

#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace cb {
namespace {

// The pages of the pictures in a_node and below it, but for those under a_passed.
void ForEachPage(const Node& a_node, const Node* a_passed, const std::function<void(const Texture*)>& a_visit)
{
    // Passing over a node leaves out its whole subtree.
    if (&a_node == a_passed)
        return;
    if (const Image* image = a_node.Get<Image>()) {
        for (const Sprite* sprite : {image->sprite.get(), image->spriteOverride.get()}) {
            if (sprite)
                a_visit(sprite->Page().get());
        }
    }
    for (const auto& child : a_node.Children())
        ForEachPage(*child, a_passed, a_visit);
}

// a_part is given in fractions of a_whole.
Rect PartOf(const Rect& a_whole, const Rect& a_part)
{
    return {a_whole.min + a_whole.Size() * a_part.min, a_whole.min + a_whole.Size() * a_part.max};
}

// Where a ray from the middle of the unit square leaves it.
Vec2 SquareEdgeAt(float a_degrees)
{
    const Vec2 direction = Direction(a_degrees);
    // Dividing by the larger component brings that one to exactly 0.5 from the middle. At 45
    // degrees both reach it, which gives the corner (1, 1).
    return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

void Image::Describe(Type<Image>& a_type)
{
    a_type.Base<Graphic>();
    a_type.Field("sprite", &Image::sprite);
    a_type.Field("fit", &Image::fit);
    a_type.Field("borderScale", &Image::borderScale);
    a_type.Field("crop", &Image::crop);
    a_type.Field("fill", &Image::fill);
    a_type.Field("fillAmount", &Image::fillAmount);
    a_type.Field("fillStart", &Image::fillStart);
    a_type.Field("fillSweep", &Image::fillSweep);
    a_type.Field("dissolve", &Image::dissolve);
    a_type.Field("blend", &Image::blend);
}

void Image::SizeToSprite()
{
    // Measures the regular sprite, even while an override is shown.
    if (sprite)
        GetRect().SetSize(sprite->Size());
}

void Image::Draw(DrawList& a_list, const Affine& a_transform, const Paint& a_paint)
{
    const Sprite* shown = spriteOverride ? spriteOverride.get() : sprite.get();
    Rect rect = GetRect().LocalRect();
    // The negated comparison also turns away a fill amount that is not a number. Empty rectangles
    // end here too.
    if (!shown || rect.IsEmpty() || (fill != EImageFill::None && !(fillAmount > 0)) ||
        !a_list.IsVisible(a_transform, rect))
        return;
    const Paint paint{a_paint.color, a_paint.saturation, dissolve, blend};

    Rect uv = PartOf(shown->Uv(), crop);
    const Vec2 natural = shown->Size() * crop.Size();
    // A sprite of 100 by 50 in a square of 200 has a stretch of (2, 4). Contain takes the smaller
    // and draws 200 by 100. Cover divides by the larger and shows the middle half of the sprite's
    // width.
    const Vec2 stretch = rect.Size() / natural;
    if (fit == EImageFit::Contain)
        rect = Rect::FromCenter(rect.Center(), natural * std::min(stretch.x, stretch.y));
    else if (fit == EImageFit::Cover)
        uv = Rect::FromCenter(uv.Center(), uv.Size() * stretch / std::max(stretch.x, stretch.y));

    // The order decides which settings count. A radial fill goes before tiling and slicing and
    // takes its texture coordinates from the sprite itself, so uv, with the crop in it, serves
    // only the plain quad at the end.
    if (fill == EImageFill::Clockwise || fill == EImageFill::CounterClockwise)
        DrawSector(a_list, a_transform, *shown, rect, paint);
    else if (fit == EImageFit::Tile)
        shown->DrawTiled(a_list, a_transform, rect, paint, borderScale);
    else if (fit == EImageFit::Stretch && shown->HasBorder())
        shown->DrawSliced(a_list, a_transform, rect, paint, borderScale, FilledPart());
    else
        a_list.AddQuad(shown->Page().get(), a_transform, PartOf(rect, FilledPart()), PartOf(uv, FilledPart()), paint);
}

// In fractions of the rectangle. The plain quad applies it to the rectangle and the texture alike,
// so a partial fill uncovers the picture rather than squeezing it. FromRight at 0.25 gives x from
// 0.75 to 1; radial fills get the whole.
Rect Image::FilledPart() const
{
    const float amount = Clamp01(fillAmount);
    switch (fill) {
    case EImageFill::FromLeft:
        return {{0, 0}, {amount, 1}};
    case EImageFill::FromRight:
        return {{1 - amount, 0}, {1, 1}};
    case EImageFill::FromBottom:
        return {{0, 0}, {1, amount}};
    case EImageFill::FromTop:
        return {{0, 1 - amount}, {1, 1}};
    default:
        return {{0, 0}, {1, 1}};
    }
}

// A fan from the middle, through each corner of the rectangle that the sector passes.
void Image::DrawSector(DrawList& a_list, const Affine& a_transform, const Sprite& a_sprite, const Rect& a_rect,
                       const Paint& a_paint) const
{
    const float sweep = Clamp01(fillAmount) * std::clamp(fillSweep, 0.0f, 360.0f);
    // Angles grow counterclockwise, so a clockwise sector ends at fillStart. A quarter of 360 from
    // 90 covers 0 to 90, the upper right.
    const float from = fill == EImageFill::Clockwise ? fillStart - sweep : fillStart;

    // Room for the middle, both ends of the arc and four corners.
    std::array<ShapePoint, 7> points;
    size_t count = 0;
    const auto add = [&](Vec2 a_at) { points[count++] = {a_rect.min + a_rect.Size() * a_at, a_sprite.UvAt(a_at)}; };
    add(Vec2(0.5f));
    add(SquareEdgeAt(from));
    // Corners lie at 45 degrees and every 90 from there, and the loop starts at the first one
    // beyond the start: 0 gives 45, and 45 gives 135. The limit on count keeps a place for the end
    // point.
    for (float corner = std::floor((from - 45) / 90) * 90 + 135; corner < from + sweep && count < 6; corner += 90)
        add(SquareEdgeAt(corner));
    add(SquareEdgeAt(from + sweep));
    a_list.AddFan(a_sprite.Page().get(), a_transform, std::span(points).first(count), a_paint);
}

void LetGoPagesOnlyUnder(const Node& a_screen)
{
    std::unordered_set<const Texture*> pages;
    ForEachPage(a_screen, nullptr, [&](const Texture* a_page) { pages.insert(a_page); });
    // The second walk takes in hidden and disabled pictures as well, so a page that any of them
    // uses is struck from the set.
    ForEachPage(Stage::Current().Root(), &a_screen, [&](const Texture* a_page) { pages.erase(a_page); });
    for (const Texture* page : pages)
        page->LetGo();
}

std::vector<Texture::Hold> HoldPagesShownUnder(const Node& a_screen)
{
    std::vector<Texture::Hold> holds;
    const auto visit = [&](auto& a_self, const Node& a_node) -> void {
        // a_screen's own active state is not asked, so this works on a screen that is still
        // hidden. Only the nodes below it are tested.
        if (const Image* image = a_node.Get<Image>(); image && image->IsEnabled()) {
            for (const Sprite* sprite : {image->sprite.get(), image->spriteOverride.get()}) {
                // Sprites often share a page, and one hold for each page is enough.
                if (sprite && sprite->Page() &&
                    std::ranges::find(holds, sprite->Page().get(), &Texture::Hold::Page) == holds.end())
                    holds.emplace_back(sprite->Page());
            }
        }
        for (const auto& child : a_node.Children()) {
            if (child->IsActive())
                a_self(a_self, *child);
        }
    };
    visit(visit, a_screen);
    return holds;
}

} // namespace cb
