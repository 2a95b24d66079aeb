// Shows a text in the world, without a canvas. Its node lies where the text is aligned to.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/text/TextLayout.h"

namespace cb {

class TextRenderer : public Drawable {
public:
    static void Describe(Type<TextRenderer>& a_type);

    void Draw(DrawList& a_list) override;

    std::string text;
    std::shared_ptr<const Font> font;
    float size = 0.5f; // in cells, like the outline
    ETextAlign align = ETextAlign::Center;
    ETextVerticalAlign verticalAlign = ETextVerticalAlign::Middle;
    Color color = kWhite;
    Color outlineColor = kBlack;
    float outlineWidth = 0;

private:
    TextLayout m_layout;
};

} // namespace cb
