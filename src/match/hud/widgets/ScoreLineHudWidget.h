// The teams' scores as bars, the highest first.
#pragma once

#include "core/containers/Pool.h"
#include "engine/base/Color.h"
#include "match/hud/widgets/ScoreHudWidget.h"

namespace cb {

class Image;

// One bar. SetScore takes effect at once, with no easing between frames.
class Line_ScoreHudWidget : public Component {
public:
    static void Describe(Type<Line_ScoreHudWidget>& a_type);

    void SetScore(float a_fill, Color a_color);

    Ref<Image> valueImage;
};

class ScoreLineHudWidget : public ScoreHudWidget {
public:
    static void Describe(Type<ScoreLineHudWidget>& a_type);

    Ref<Node> linesContainer;
    Ref<Line_ScoreHudWidget> lineTemplate;

private:
    void RefreshVisual() override;

    // By rank, not by team id: entry 0 is the leader's bar, and a team changes bars when its rank
    // changes.
    Pool<Line_ScoreHudWidget> m_lines;
};

} // namespace cb
