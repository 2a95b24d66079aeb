// The shop: one shelf for each category of products that it lists.
#pragma once

#include "core/panels/UIPanel.h"
#include "engine/scene/Task.h"

namespace cb {

class ScrollHider;
class ScrollView;
class ShopProductList;

class ShopTabPanel : public UIPanel {
public:
    static void Describe(Type<ShopTabPanel>& a_type);

    void OnDisplay() override;
    void OnHide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void RefreshProducts();
    void RefreshTimers();
    void ClosePanel() { HideSelf(); }

    std::vector<Ref<ShopProductList>> shopProductListArray; // From the top.
    Ref<Node> promoSeparator;
    Ref<ScrollView> scrollview;
    Ref<ScrollHider> scrollHider;

private:
    void PlaceSeparators();
    Task RunTimers();

    std::vector<Ref<Node>> m_separators;
    TaskHandle m_timerTask;
};

} // namespace cb
