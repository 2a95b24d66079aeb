/*
 * Counts the tracked products that are neither owned nor still awaited, and shows the number as
 * "+2". Check starts with the component and books its own next run, while Refresh can be called at
 * other times without adding a second timer.
 */
#include "screens/collection/shop/ShopBadge.h"

#include "core/Core.h"
#include "engine/base/Format.h"
#include "engine/scene/Task.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "playerdata/shop/ShopManager.h"

#include <algorithm>

namespace cb {

void ShopBadge::Describe(Type<ShopBadge>& a_type)
{
    a_type.Field("counterText", &ShopBadge::counterText);
    a_type.Required("trackedItems", &ShopBadge::trackedItems);
    a_type.Field("checkTiming", &ShopBadge::checkTiming);
}

void ShopBadge::Refresh()
{
    // A guid that the shop does not know adds nothing; one listed twice counts twice.
    const auto count = std::ranges::count_if(trackedItems, [](const std::string& a_guid) {
        const auto product = Core::Instance().shopManager->GetShopProduct(a_guid);
        return product && !product->owned && product->availableAt <= Time::RealSeconds();
    });
    SetActive(count > 0);
    counterText->SetText(Format("+{0}", count));
}

// A delayed call, where a task would end as soon as the badge hides itself.
void ShopBadge::Check()
{
    Refresh();
    CallLater(checkTiming, {*this, &ShopBadge::Check});
}

} // namespace cb
