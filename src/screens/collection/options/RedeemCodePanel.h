// Sends a promotional code. The server's answer shows the gains, or why there are none.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class InputField;

class RedeemCodePanel : public UIPanel {
public:
    static void Describe(Type<RedeemCodePanel>& a_type);

    void RedeemCode();
    void Close() { HideSelf(); }

    Ref<InputField> codeInputField;
};

} // namespace cb
