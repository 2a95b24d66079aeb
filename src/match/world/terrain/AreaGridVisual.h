// A rectangle that fades in while a card is held: the grid over the field, or its mask over an obstacle.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "gamelink/protocol/MatchDataMessage.h"

namespace cb {

class SpriteRenderer;

class AreaGridVisual : public Component {
public:
    // Each fades it out.
    void SetBorder(const stc_MatchData::BorderedArea& a_area);
    void SetBorder(float a_width, float a_height, int a_orderInLayer);
    // Fades the picture; the node stays active.
    void SetActive(bool a_displayed);
    void StopDoColor();

private:
    void OnCreate() override;
    void OnAnimationEnd();

    Ref<SpriteRenderer> m_renderer;
    bool m_displayed = false;
    Color m_color = kClear;
};

} // namespace cb
