// The panel that holds the test scene's entity viewer.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class AnimatorTestPanel : public UIPanel {
public:
    static void Describe(Type<AnimatorTestPanel>& a_type);
};

} // namespace cb
