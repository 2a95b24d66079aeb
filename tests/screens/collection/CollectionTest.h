// The game without a server, with a catalogue and cards that the test writes.
#pragma once

#include "app/Managers.h"
#include "core/panels/UIManager.h"
#include "playerdata/shop/ShopManager.h"
#include "tests/support/GameTest.h"

namespace cb {

// Common base of the collection screen tests. Its helpers are static and reach the game through
// core(), so they can be used only once SetUp has started it.
class CollectionTest : public GameTest {
protected:
    void SetUp() override { StartOffline(AddManagers); }

    // Loads a panel and returns it as the given type. The default UIPanel serves a test that only
    // needs the panel to exist.
    template <class Panel = UIPanel>
    static Panel& Load(std::string_view a_name)
    {
        core().uiManager->LoadPanel(a_name);
        return Require(core().uiManager->GetPanel<Panel>(a_name));
    }

    // Builds an available product with a single content entry; without a price argument the
    // in-game price stays at its defaults.
    static ProductRecord Product(std::string a_guid, std::string a_category, std::string a_type, std::string a_data,
                                 ProductRecord::IngamePrice a_price = {})
    {
        return {.guid = std::move(a_guid),
                .category = std::move(a_category),
                .content = {{.data = std::move(a_data), .type = std::move(a_type)}},
                .ingame_price = a_price,
                .available = true};
    }

    static void Stock(std::vector<ProductRecord> a_products)
    {
        // Goes through the shop manager's own refresh, so products are then found by guid as in
        // the game.
        core().shopManager->RefreshProducts({std::move(a_products)});
    }
    static bool IsShown(std::string_view a_path) { return NodeAt(a_path).IsActiveInTree(); }
};

} // namespace cb
