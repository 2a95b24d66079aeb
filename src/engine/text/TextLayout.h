// A text shaped and broken into lines inside a box, ready to be measured, edited and drawn at any pixel density.
#pragma once

#include "engine/render/DrawList.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

#include <functional>
#include <limits>

namespace cb {

class GlyphPainter;
struct GlyphRequest;
class Sprite;
struct ShapedText;

enum class ETextAlign : uint8_t { Left, Center, Right };
enum class ETextVerticalAlign : uint8_t { Top, Middle, Bottom };

// What becomes of a text that is too large for its box even at its smallest size.
enum class ETextOverflow : uint8_t { Spill, Ellipsis, Pages };

// All that decides where the characters go.
struct TextStyle {
    std::shared_ptr<const Font> font; // none for the system's sans-serif
    float size = 24;                  // of the em square, in the box's units
    float minSize = 0;                // above 0, the text shrinks down to this size to fit its box
    ETextAlign align = ETextAlign::Left;
    ETextVerticalAlign verticalAlign = ETextVerticalAlign::Top;
    bool wraps = true;
    ETextOverflow overflow = ETextOverflow::Spill;
    ETags tags = ETags::Apply;
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

// All that can change without a new layout. Lengths are in the box's units.
struct TextPaint {
    Color color = kWhite; // its alpha fades the whole text: outline, shadow, tagged parts and pictures too
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    Color shadowColor = kClear;
    Vec2 shadowOffset{0, -2};
    float saturation = 1;
};

class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    // Where <sprite name=..> finds its pictures. One that is not found takes no room.
    using SpriteSource = std::function<std::shared_ptr<const Sprite>(std::string_view a_name)>;
    static void SetSpriteSource(SpriteSource a_source);

    TextLayout();
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;

    // Does nothing when all is as it was, and shapes nothing when only the box has changed.
    void Build(std::string_view a_text, const TextStyle& a_style, const Rect& a_box);

    // The room that the text last built asks for at its full size, whatever its box. It changes nothing.
    Vec2 PreferredSize(float a_maxWidth = kUnbounded) const;

    // The size in use, after shrinking.
    float FontSize() const { return m_style.size * m_scale; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    int PageCount() const { return m_lines.empty() ? 1 : m_lines.back().page + 1; }

    // True when some of the text lies outside the box or was cut.
    bool Overflows() const { return m_overflows; }

    // The caret before the character at a byte offset of the text: a rectangle of no width and the line's height.
    Rect CaretAt(size_t a_offset) const;
    // The byte offset of the caret place nearest to a point.
    size_t OffsetAt(Vec2 a_point) const;

    // Pages count from 0.
    void Draw(DrawList& a_list, const Affine& a_transform, const TextPaint& a_paint, int a_page = 0) const;
    // Adds the glyphs that Draw would take from the atlas, for the lines that the list would show; it adds no drawing.
    void Want(DrawList& a_list, const Affine& a_transform, const TextPaint& a_paint, int a_page,
              std::vector<GlyphRequest>& a_wanted) const;

private:
    // Lengths are at the text's full size, except for origin.
    struct Line {
        uint32_t begin = 0; // glyphs
        uint32_t end = 0;
        float width = 0; // without trailing spaces
        float ascent = 0;
        float descent = 0;
        Vec2 origin{0}; // the left end of the baseline, in the box's space
        int page = 0;
        bool endsInEllipsis = false;
        bool splitsWord = false;
    };

    void BreakLines(float a_width, std::vector<Line>& a_lines) const;
    Line MeasureLine(uint32_t a_begin, uint32_t a_end) const;
    Vec2 SizeOf(std::span<const Line> a_lines) const;
    bool TryScale(float a_scale);
    void ShrinkToFit();
    size_t CountFittingLines(std::span<const Line> a_lines) const;
    void CutWithEllipsis();
    void Place(std::span<Line> a_lines, int a_page) const;
    void WantPass(GlyphPainter& a_painter, int a_page, std::vector<GlyphRequest>& a_wanted) const;
    void DrawPass(GlyphPainter& a_painter, int a_page) const;

    std::string m_text;
    TextStyle m_style;
    Rect m_box;
    std::unique_ptr<ShapedText> m_shaped;
    std::vector<Line> m_lines;
    mutable std::vector<Line> m_trialLines;
    float m_scale = 1;
    bool m_overflows = false;
};

} // namespace cb
