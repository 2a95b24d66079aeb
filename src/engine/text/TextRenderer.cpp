/*
 * Lays out a text about its node and draws it with the node's world transform. Build runs at each
 * Draw, but returns early while text, font, size and alignment stay the same; colours go to the
 * paint alone.
 */
#include "engine/text/TextRenderer.h"

#include "engine/scene/Type.h"

namespace cb {

void TextRenderer::Describe(Type<TextRenderer>& a_type)
{
    a_type.Base<Drawable>();
    a_type.Field("text", &TextRenderer::text);
    a_type.Field("font", &TextRenderer::font);
    a_type.Field("size", &TextRenderer::size);
    a_type.Field("align", &TextRenderer::align);
    a_type.Field("verticalAlign", &TextRenderer::verticalAlign);
    a_type.Field("color", &TextRenderer::color);
    a_type.Property(
        "alpha", [](const TextRenderer& a_self) { return a_self.color.a; },
        [](TextRenderer& a_self, float a_alpha) { a_self.color.a = a_alpha; });
    a_type.Field("outlineColor", &TextRenderer::outlineColor);
    a_type.Field("outlineWidth", &TextRenderer::outlineWidth);
}

void TextRenderer::Draw(DrawList& a_list)
{
    m_layout.Build(text, {.font = font, .size = size, .align = align, .verticalAlign = verticalAlign, .wraps = false},
                   {});
    m_layout.Draw(a_list, GetNode().World(),
                  {.color = color, .outlineColor = outlineColor, .outlineWidth = outlineWidth});
}

} // namespace cb
