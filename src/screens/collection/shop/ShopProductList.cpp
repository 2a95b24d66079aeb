/*
 * Keeps a pool of product tiles that grows on demand. Clear hides the tiles and rewinds the index,
 * then each Addproduct takes the next tile, so those before m_nextIndex are in use and the rest
 * are hidden spares.
 */
#include "screens/collection/shop/ShopProductList.h"

#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "screens/collection/shop/ShopProductItem.h"

#include <algorithm>

namespace cb {

void ShopProductList::Describe(Type<ShopProductList>& a_type)
{
    a_type.Required("label", &ShopProductList::label);
    a_type.Field("productItemTemplate", &ShopProductList::productItemTemplate);
}

void ShopProductList::Clear()
{
    for (ShopProductItem* tile : m_productItems)
        tile->SetActive(false);
    m_nextIndex = 0;
}

void ShopProductList::Addproduct(std::shared_ptr<ShopProduct> a_shopProduct)
{
    // With three tiles pooled and three in use, index and size are equal and a fourth is made
    // beside the template. After a Clear the first four products need no new tile.
    if (m_nextIndex == m_productItems.size())
        m_productItems.emplace_back(&Instantiate(*productItemTemplate, productItemTemplate->GetNode().Parent()));
    ShopProductItem& tile = *m_productItems[m_nextIndex++];
    tile.SetActive(true);
    tile.SetProduct(std::move(a_shopProduct));
}

void ShopProductList::RefreshTimers()
{
    for (ShopProductItem* tile : m_productItems)
        tile->RefreshTimers();
}

void ShopProductList::RefreshCulledItems()
{
    for (ShopProductItem* tile : m_productItems)
        tile->RefreshCulling();
}

int ShopProductList::GetBadgeCount() const
{
    return static_cast<int>(std::ranges::count_if(m_productItems, [](const ShopProductItem* a_tile) {
        return a_tile->GetNode().IsActive() && a_tile->newItemObj->IsActive();
    }));
}

} // namespace cb
