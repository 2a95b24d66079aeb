// Buttons that buy store products by id, to try the store's flows by hand.
#pragma once

#include "core/panels/UIPanel.h"

namespace cb {

class TestPanel : public UIPanel {
public:
    static void Describe(Type<TestPanel>& a_type);

    void OnBuyButtonClicked(const std::string& a_productId);
};

} // namespace cb
