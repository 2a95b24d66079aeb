// A text in a rectangle, with the tags of engine/text/RichText.h. It lets pointers through unless told otherwise.
#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace cb {

class Text : public Graphic, public Measurable {
public:
    static void Describe(Type<Text>& a_type);

    Text();

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view a_text);
    // For what other people wrote: no tag in it takes effect.
    void SetLiteral(std::string_view a_text) { SetText(Literal(a_text)); }

    const TextStyle& Style() const { return m_style; }
    void SetStyle(const TextStyle& a_style);
    float FontSize() const { return m_style.size; }
    void SetFontSize(float a_size);

    // The width on one line, and the height when wrapped to the rectangle's present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    float PreferredLength(int a_axis) const override { return a_axis == kAxisX ? PreferredWidth() : PreferredHeight(); }

    int PageCount() const { return Laid().PageCount(); }
    bool Overflows() const { return Laid().Overflows(); }
    // Up to date, in the node's space.
    const TextLayout& Laid() const;

    void Draw(DrawList& a_list, const Affine& a_transform, const Paint& a_paint) override;

    // Rasterises ahead, together, the glyphs that the texts below a_root would take if it were shown where it lies, at
    // the screen's present size: those of the nodes that would show with it. For a hidden screen, on a quiet frame.
    static void PrepareGlyphsBelow(const Node& a_root);

    int page = 0; // from 0, when the overflow is Pages
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    Color shadowColor = kClear;
    Vec2 shadowOffset{0, -2};

private:
    template <auto Member>
    static void DescribeStyle(Type<Text>& a_type, const char* a_name);
    void Changed();

    std::string m_text;
    TextStyle m_style;
    mutable TextLayout m_layout;
};

} // namespace cb
