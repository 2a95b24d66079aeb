// Offers the sign-in of the device's own games service.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class AccountPopupPanel : public UIPanel {
public:
    static void Describe(Type<AccountPopupPanel>& a_type);

    void OnDisplay() override;

    Ref<Node> androidButton;
    Ref<Node> iosButton;
};

} // namespace cb
