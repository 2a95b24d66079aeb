// Keeps its own rectangle at a ratio of width to height.
#pragma once

#include "engine/ui/Widget.h"

namespace cb {

enum class EAspectMode : uint8_t { InsideParent, CoverParent, WidthFromHeight, HeightFromWidth };

class AspectFitter : public Widget {
public:
    static void Describe(Type<AspectFitter>& a_type);

    float ratio = 1;
    EAspectMode mode = EAspectMode::InsideParent;

protected:
    void OnEnable() override { Fit(); }

private:
    void LateUpdate() override { Fit(); }
    void Fit();
};

} // namespace cb
