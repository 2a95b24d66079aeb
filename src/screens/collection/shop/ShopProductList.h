// The shelf of one category of products. Its tiles are kept, and given to whichever products come next.
#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace cb {

class ShopProduct;
class ShopProductItem;

class ShopProductList : public Component {
public:
    static void Describe(Type<ShopProductList>& a_type);

    void Clear();
    void Addproduct(std::shared_ptr<ShopProduct> a_shopProduct);
    // An empty shelf is hidden.
    void RefreshDisplaying() { SetActive(m_nextIndex > 0); }
    void RefreshTimers();
    void RefreshCulledItems();
    int GetCurrentIndex() const { return static_cast<int>(m_nextIndex); }
    // How many of its products are marked as new.
    int GetBadgeCount() const;

    std::string label; // The category.
    Ref<ShopProductItem> productItemTemplate;

private:
    std::vector<Ref<ShopProductItem>> m_productItems;
    size_t m_nextIndex = 0;
};

} // namespace cb
