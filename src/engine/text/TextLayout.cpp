/*
 * Turns a text into placed lines, and the lines into drawing. Build shapes the text into glyphs,
 * looks for a scale at which they fit the box, and then cuts, pages and places the lines, which
 * are ranges of indices into the shaped glyphs. Line measures stay at full size, and m_scale comes
 * in when they meet the box or are drawn. The caret queries, Draw and Want read what the last
 * Build left, without shaping again.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/GlyphPainter.h"

namespace cb {

namespace {

// A box made from a text's preferred size must hold that text despite rounding.
constexpr float kTolerance = 0.05f;

// The share of a line's height that is blank above and below its letters, and so may stick out of the box.
constexpr float kBlankShare = 0.2f;

// Each step halves the range of sizes in question. Between 24 and a smallest size of 8, six steps
// leave 16 / 64 = 0.25 units of doubt.
constexpr int kShrinkSteps = 6;

} // namespace

// The source is shared by all layouts. A text that is already shaped keeps its pictures until its
// text or style changes.
void TextLayout::SetSpriteSource(SpriteSource a_source)
{
    ShapedText::spriteSource = std::move(a_source);
}

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

void TextLayout::Build(std::string_view a_text, const TextStyle& a_style, const Rect& a_box)
{
    // A fresh layout has nothing shaped, so even an empty text in the default style gets past this
    // test the first time.
    const bool isShaped = m_shaped && a_text == m_text && a_style == m_style;
    if (isShaped && a_box == m_box)
        return;
    m_box = a_box;
    if (!isShaped) {
        m_text = a_text;
        m_style = a_style;
        m_lines.clear();
        if (!m_shaped)
            m_shaped = std::make_unique<ShapedText>();
        m_shaped->Shape(m_text, m_style);
    }

    m_overflows = !TryScale(1);
    if (m_style.minSize > 0 && m_style.minSize < m_style.size)
        ShrinkToFit();
    if (m_overflows && m_style.overflow == ETextOverflow::Ellipsis)
        CutWithEllipsis();

    if (m_style.overflow != ETextOverflow::Pages) {
        Place(m_lines, 0);
        return;
    }
    // Lines too many for the box go on to further pages, so width alone counts as overflow here.
    m_overflows = SizeOf(m_lines).x * m_scale > m_box.Width() + kTolerance;
    std::span<Line> rest = m_lines;
    for (int page = 0; !rest.empty(); ++page) {
        // At least one line is taken even if the box is too low for it, or this loop would not
        // end.
        const size_t count = std::max<size_t>(1, CountFittingLines(rest));
        Place(rest.first(count), page);
        rest = rest.subspan(count);
    }
}

Vec2 TextLayout::PreferredSize(float a_maxWidth) const
{
    if (!m_shaped)
        return Vec2(0);
    BreakLines(a_maxWidth, m_trialLines);
    return SizeOf(m_trialLines);
}

// There is always a line, so that an empty text has a height and a caret.
void TextLayout::BreakLines(float a_width, std::vector<Line>& a_lines) const
{
    const std::vector<ShapedGlyph>& glyphs = m_shaped->glyphs;
    const float limit = m_style.wraps ? a_width + kTolerance : kUnbounded;
    a_lines.clear();

    uint32_t begin = 0;
    uint32_t lastBreak = 0;
    float pen = 0;
    for (uint32_t at = 0; at < glyphs.size();) {
        const ShapedGlyph& glyph = glyphs[at];
        if (glyph.allowsBreakBefore)
            lastBreak = at;
        pen += glyph.advance;

        // A line takes at least one glyph, however narrow the box, so the loop moves on. Spaces
        // may hang over the edge, and a glyph without advance stays with the one before it.
        const bool isTooWide = pen > limit && at > begin && glyph.kind != EGlyphKind::Space && glyph.advance > 0;
        if (!isTooWide && glyph.kind != EGlyphKind::Newline) {
            ++at;
            continue;
        }
        // A break at or before the line's start is of no use, so the word is split. With advances
        // of 10 and a width of 35, "ab cd" overflows at c: a break allowed before c gives the
        // lines [0, 3) and [3, 5), while "abcde" is split before d.
        const bool splitsWord = isTooWide && lastBreak <= begin;
        const uint32_t end = !isTooWide ? at + 1 : splitsWord ? at : lastBreak;
        a_lines.emplace_back(MeasureLine(begin, end)).splitsWord = splitsWord;
        begin = at = end;
        pen = 0;
    }
    // After a final newline this line is empty, which gives the caret a place below.
    a_lines.push_back(MeasureLine(begin, static_cast<uint32_t>(glyphs.size())));
}

TextLayout::Line TextLayout::MeasureLine(uint32_t a_begin, uint32_t a_end) const
{
    Line line{a_begin, a_end};
    // An empty line has no glyph to take its height from, so it takes the style's size.
    float size = a_begin == a_end ? m_style.size : 0;
    float pen = 0;
    for (uint32_t at = a_begin; at < a_end; ++at) {
        const ShapedGlyph& glyph = m_shaped->glyphs[at];
        pen += glyph.advance;
        size = std::max(size, glyph.size);
        if (glyph.kind == EGlyphKind::Letter || glyph.kind == EGlyphKind::Picture)
            line.width = pen;
    }
    line.ascent = m_shaped->ascent * size;
    line.descent = m_shaped->descent * size;
    return line;
}

Vec2 TextLayout::SizeOf(std::span<const Line> a_lines) const
{
    Vec2 size(0);
    for (const Line& line : a_lines) {
        size.x = std::max(size.x, line.width);
        // The spacing counts between lines and not after the last: three lines of height 10 at a
        // spacing of 1.5 take 15 + 15 + 10 = 40.
        size.y += (line.ascent + line.descent) * (&line == &a_lines.back() ? 1 : m_style.lineSpacing);
    }
    return size;
}

size_t TextLayout::CountFittingLines(std::span<const Line> a_lines) const
{
    float top = 0;
    size_t count = 0;
    for (const Line& line : a_lines) {
        const float height = (line.ascent + line.descent) * m_scale;
        if (top + height * (1 - kBlankShare) > m_box.Height() + kTolerance)
            break;
        top += height * m_style.lineSpacing;
        ++count;
    }
    return count;
}

// Breaks the lines for a scale, and tells whether they fit the box.
bool TextLayout::TryScale(float a_scale)
{
    m_scale = a_scale;
    // Lines are measured at full size, so the box is enlarged instead: at a scale of 0.5, a box
    // 100 wide takes lines of 200.
    BreakLines(m_box.Width() / a_scale, m_lines);
    return m_shaped->glyphs.empty() ||
           (CountFittingLines(m_lines) == m_lines.size() && SizeOf(m_lines).x <= m_box.Width() / a_scale + kTolerance);
}

// A smaller text is also better than one with a word broken in two.
void TextLayout::ShrinkToFit()
{
    const auto keepsWords = [this] { return std::ranges::none_of(m_lines, &Line::splitsWord); };
    if (!m_overflows && keepsWords())
        return;
    // The smallest size is taken as good without a test, so it is what remains when no larger one
    // does.
    float good = m_style.minSize / m_style.size;
    float bad = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (good + bad) / 2;
        (TryScale(middle) && keepsWords() ? good : bad) = middle;
    }
    // The last size tried may have been a bad one, so the lines are broken again for the good one.
    m_overflows = !TryScale(good);
}

void TextLayout::CutWithEllipsis()
{
    const size_t kept = std::max<size_t>(1, CountFittingLines(m_lines));
    const bool losesLines = kept < m_lines.size();
    m_lines.resize(kept);

    const float limit = m_box.Width() / m_scale + kTolerance;
    const float dots = m_shaped->ellipsis.advance;
    for (Line& line : m_lines) {
        // Where lines were dropped, the last one kept gets the dots even if it is narrow enough.
        if (line.width <= limit && !(losesLines && &line == &m_lines.back()))
            continue;
        uint32_t end = line.begin;
        float pen = 0;
        for (uint32_t at = line.begin; at < line.end; ++at) {
            const ShapedGlyph& glyph = m_shaped->glyphs[at];
            pen += glyph.advance;
            // The dots follow a letter or picture, not a space. At a limit of 50, dots of 12 and
            // letters of 10, three letters stay, since 30 + 12 fits and 40 + 12 does not.
            if (pen + dots <= limit && glyph.kind != EGlyphKind::Space && glyph.kind != EGlyphKind::Newline)
                end = at + 1;
        }
        line = MeasureLine(line.begin, end);
        line.width += dots;
        line.endsInEllipsis = true;
    }
}

void TextLayout::Place(std::span<Line> a_lines, int a_page) const
{
    // The enumerators are in the order of how much of the spare room goes before the text: none, half, all.
    const float before = static_cast<float>(m_style.align) / 2;
    const float above = static_cast<float>(m_style.verticalAlign) / 2;

    // y grows upwards, so the text starts at max.y less its share of the spare height: a text of
    // 40 in a box of 100 starts 30 lower when in the middle. For a text higher than the box the
    // spare height is negative, and it then sticks out above as well.
    float top = m_box.max.y - (m_box.Height() - SizeOf(a_lines).y * m_scale) * above;
    for (Line& line : a_lines) {
        line.page = a_page;
        line.origin = {m_box.min.x + (m_box.Width() - line.width * m_scale) * before, top - line.ascent * m_scale};
        top -= (line.ascent + line.descent) * m_scale * m_style.lineSpacing;
    }
}

Rect TextLayout::CaretAt(size_t a_offset) const
{
    if (m_lines.empty())
        return {};
    const std::vector<ShapedGlyph>& glyphs = m_shaped->glyphs;
    const auto next =
        std::ranges::find_if(glyphs, [&](const ShapedGlyph& a_g) { return a_g.sourceOffset >= a_offset; });
    const auto index = static_cast<uint32_t>(next - glyphs.begin());
    const Line& line =
        *std::find_if(m_lines.begin(), m_lines.end() - 1, [&](const Line& a_line) { return index < a_line.end; });

    float x = line.origin.x;
    // In a cut text, the index may lie past the glyphs kept, and the caret then stops before the
    // dots.
    for (uint32_t at = line.begin; at < std::min(index, line.end); ++at)
        x += glyphs[at].advance * m_scale;
    return {{x, line.origin.y - line.descent * m_scale}, {x, line.origin.y + line.ascent * m_scale}};
}

size_t TextLayout::OffsetAt(Vec2 a_point) const
{
    if (m_lines.empty())
        return 0;
    const std::vector<ShapedGlyph>& glyphs = m_shaped->glyphs;
    const Line& line = *std::find_if(m_lines.begin(), m_lines.end() - 1, [&](const Line& a_line) {
        return a_point.y >= a_line.origin.y - a_line.descent * m_scale;
    });

    // The place after the last glyph of a line is the start of the next line, so only the last line has it. A line
    // that its ellipsis has emptied has its start alone.
    const uint32_t last = &line == &m_lines.back() || line.end == line.begin ? line.end : line.end - 1;
    uint32_t at = line.begin;
    // A glyph is passed once the point is beyond its middle: with advances of 10, 14 from the
    // line's start gives the place after the first glyph.
    for (float x = line.origin.x; at < last && a_point.x > x + glyphs[at].advance * m_scale / 2; ++at)
        x += glyphs[at].advance * m_scale;
    return at < glyphs.size() ? glyphs[at].sourceOffset : m_text.size();
}

namespace {

// One for each layer, in the order that they are drawn.
using Painters = std::array<GlyphPainter, 3>;

Painters PaintersFor(DrawList& a_list, const Affine& a_transform, const Affine& a_toScreen, const TextPaint& a_paint,
                     float a_scale, GlyphAtlas& a_atlas)
{
    return {GlyphPainter(a_list, a_transform, a_toScreen, a_paint, ETextLayer::Shadow, a_scale, a_atlas),
            GlyphPainter(a_list, a_transform, a_toScreen, a_paint, ETextLayer::Outline, a_scale, a_atlas),
            GlyphPainter(a_list, a_transform, a_toScreen, a_paint, ETextLayer::Face, a_scale, a_atlas)};
}

} // namespace

void TextLayout::Draw(DrawList& a_list, const Affine& a_transform, const TextPaint& a_paint, int a_page) const
{
    if (a_paint.color.a <= 0 || !a_transform.IsInvertible())
        return;
    const Affine toScreen = a_list.View() * a_transform;
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    Painters painters = PaintersFor(a_list, a_transform, toScreen, a_paint, m_scale, atlas);

    // The glyphs of all the layers are asked for first, so that the new ones are rasterised together. A text of
    // fewer letters than that takes, such as a unit's level, skips the asking.
    const size_t letterCount =
        (m_shaped ? m_shaped->glyphs.size() : 0) + std::ranges::count_if(m_lines, &Line::endsInEllipsis);
    const auto shownLayers = static_cast<size_t>(std::ranges::count_if(painters, &GlyphPainter::HasAnythingToShow));
    if (letterCount * shownLayers >= GlyphAtlas::kFewestShared) {
        static thread_local std::vector<GlyphRequest> wanted;
        wanted.clear();
        for (GlyphPainter& painter : painters) {
            if (painter.HasAnythingToShow())
                WantPass(painter, a_page, wanted);
        }
        atlas.Prepare(wanted);
    }
    // Each layer goes through all lines before the next, so that no letter's outline covers the
    // face of its neighbour.
    for (GlyphPainter& painter : painters) {
        if (painter.HasAnythingToShow())
            DrawPass(painter, a_page);
    }
}

void TextLayout::Want(DrawList& a_list, const Affine& a_transform, const TextPaint& a_paint, int a_page,
                      std::vector<GlyphRequest>& a_wanted) const
{
    if (a_paint.color.a <= 0 || !a_transform.IsInvertible())
        return;
    const Affine toScreen = a_list.View() * a_transform;
    for (GlyphPainter& painter : PaintersFor(a_list, a_transform, toScreen, a_paint, m_scale, GlyphAtlas::Shared())) {
        if (painter.HasAnythingToShow())
            WantPass(painter, a_page, a_wanted);
    }
}

// Walks the same lines and glyphs as DrawPass. The two must stay in step, or Draw would meet
// glyphs that were not asked for.
void TextLayout::WantPass(GlyphPainter& a_painter, int a_page, std::vector<GlyphRequest>& a_wanted) const
{
    for (const Line& line : m_lines) {
        const Rect extent{Vec2(0, -line.descent) * m_scale, Vec2(line.width, line.ascent) * m_scale};
        if (line.page != a_page || !a_painter.StartLine(line.origin, extent))
            continue;
        for (uint32_t at = line.begin; at < line.end; ++at)
            a_painter.Want(m_shaped->glyphs[at], a_wanted);
        if (line.endsInEllipsis)
            a_painter.Want(m_shaped->ellipsis, a_wanted);
    }
}

void TextLayout::DrawPass(GlyphPainter& a_painter, int a_page) const
{
    for (const Line& line : m_lines) {
        const Rect extent{Vec2(0, -line.descent) * m_scale, Vec2(line.width, line.ascent) * m_scale};
        if (line.page != a_page || !a_painter.StartLine(line.origin, extent))
            continue;
        for (uint32_t at = line.begin; at < line.end; ++at)
            a_painter.Draw(m_shaped->glyphs[at]);
        if (line.endsInEllipsis)
            a_painter.Draw(m_shaped->ellipsis);
    }
}

} // namespace cb
