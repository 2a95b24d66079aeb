// A form with two ratings and a comment.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class InputField;
class UIRate;

class FeedbackPanel : public UIPanel {
public:
    static void Describe(Type<FeedbackPanel>& a_type);

    // Resets both ratings to the best.
    void OnDisplay() override;

    Ref<UIRate> intensityRate;
    Ref<UIRate> clarityRate;
    Ref<InputField> comment;
};

} // namespace cb
