/*
 * Holds a string and a style, and lays them out on demand. A change only marks the rectangle's
 * layout dirty, while measuring and drawing go through Laid(), which builds the layout for the
 * present string, style and rectangle. PrepareGlyphsBelow gathers the glyphs of a whole tree in
 * the same way and hands them to the shared atlas together.
 */
#include "engine/ui/Text.h"

#include "engine/render/Screen.h"
#include "engine/scene/Type.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"

namespace cb {

// Makes a property of one member of the style, because a plain field could not mark the layout
// dirty when it is set.
template <auto Member>
void Text::DescribeStyle(Type<Text>& a_type, const char* a_name)
{
    a_type.Property(
        a_name, [](const Text& a_text) { return a_text.m_style.*Member; },
        [](Text& a_text, auto a_value) {
            a_text.m_style.*Member = std::move(a_value);
            a_text.Changed();
        });
}

void Text::Describe(Type<Text>& a_type)
{
    a_type.Base<Graphic>();
    a_type.Property("text", &Text::GetText, &Text::SetText);
    DescribeStyle<&TextStyle::font>(a_type, "font");
    DescribeStyle<&TextStyle::size>(a_type, "size");
    DescribeStyle<&TextStyle::minSize>(a_type, "minSize");
    DescribeStyle<&TextStyle::align>(a_type, "align");
    DescribeStyle<&TextStyle::verticalAlign>(a_type, "verticalAlign");
    DescribeStyle<&TextStyle::wraps>(a_type, "wraps");
    DescribeStyle<&TextStyle::overflow>(a_type, "overflow");
    DescribeStyle<&TextStyle::tags>(a_type, "tags");
    DescribeStyle<&TextStyle::lineSpacing>(a_type, "lineSpacing");
    a_type.Field("page", &Text::page);
    a_type.Field("outlineColor", &Text::outlineColor);
    a_type.Field("outlineWidth", &Text::outlineWidth);
    a_type.Field("shadowColor", &Text::shadowColor);
    a_type.Field("shadowOffset", &Text::shadowOffset);
}

Text::Text() : m_style{.align = ETextAlign::Center, .verticalAlign = ETextVerticalAlign::Middle}
{
    pointerTarget = false;
}

void Text::SetText(std::string_view a_text)
{
    if (m_text == a_text)
        return;
    m_text = a_text;
    Changed();
}

void Text::SetStyle(const TextStyle& a_style)
{
    m_style = a_style;
    Changed();
}

void Text::SetFontSize(float a_size)
{
    if (std::exchange(m_style.size, a_size) != a_size)
        Changed();
}

// Rounded up, so that a box made to this measure never breaks or shrinks the text over a rounding error.
float Text::PreferredWidth() const
{
    const float width = Laid().PreferredSize().x;
    // The half unit leaves a margin even where the measure is nearly whole: 99.2 gives 100 and
    // 99.6 gives 101. An empty text stays at 0.
    return width > 0 ? std::ceil(width + 0.5f) : 0;
}

float Text::PreferredHeight() const
{
    // A rectangle with no width yet is measured as unbounded, not wrapped to nothing.
    const float width = GetRect().Width();
    // NOLINTNEXTLINE(bugprone-narrowing-conversions): the check takes a float's infinity for a wider constant
    return std::ceil(Laid().PreferredSize(m_style.wraps && width > 0 ? width : TextLayout::kUnbounded).y);
}

const TextLayout& Text::Laid() const
{
    m_layout.Build(m_text, m_style, GetRect().LocalRect());
    return m_layout;
}

void Text::Draw(DrawList& a_list, const Affine& a_transform, const Paint& a_paint)
{
    // For a text that is not empty, Overflows() always runs first and brings m_layout up to date
    // for the drawing below. An overflowing text is drawn even if its rectangle is out of view, as
    // its glyphs may lie outside it.
    if (m_text.empty() || (!Overflows() && !a_list.IsVisible(a_transform, GetRect().LocalRect())))
        return;
    m_layout.Draw(a_list, a_transform,
                  {a_paint.color, outlineColor, outlineWidth, shadowColor, shadowOffset, a_paint.saturation}, page);
}

void Text::PrepareGlyphsBelow(const Node& a_root)
{
    // Kept between calls to reuse its memory, so calls must not overlap.
    static std::vector<GlyphRequest> wanted;
    wanted.clear();
    DrawList list;
    list.Reset(Screen::Size());
    const auto visit = [&](auto& a_self, const Node& a_node) -> void {
        if (Text* text = a_node.Get<Text>(); text && text->IsEnabled() && !text->m_text.empty()) {
            list.SetView(Canvas::ViewOf(a_node));
            text->Laid().Want(list, a_node.World(),
                              {text->color, text->outlineColor, text->outlineWidth, text->shadowColor,
                               text->shadowOffset, text->saturation},
                              text->page, wanted);
        }
        // Only children are checked for being active. The root is not, which lets a hidden screen
        // be prepared, while an inactive child is left out with everything below it.
        for (const auto& child : a_node.Children()) {
            if (child->IsActive())
                a_self(a_self, *child);
        }
    };
    visit(visit, a_root);
    GlyphAtlas::Shared().Prepare(wanted);
}

void Text::Changed()
{
    if (IsRunning())
        GetRect().MarkLayoutDirty();
}

} // namespace cb
