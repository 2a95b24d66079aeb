// A path that the server computed, drawn as one line.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace cb {

class LineRenderer;

class DebugPath : public Component {
public:
    static void Describe(Type<DebugPath>& a_type);

    // The whole line takes the colour.
    void SetColor(Color a_color);

    Ref<LineRenderer> line;
};

} // namespace cb
