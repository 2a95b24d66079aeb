/*
 * Shows the clan editing form for clans of different regions and checks which entry its region
 * dropdown selects.
 */
#include "core/localization/LocalizedDropdown.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/menu/clan/ClanTabPanel.h"
#include "screens/menu/clan/EditClanSubTab.h"
#include "tests/screens/menu/MenuTest.h"

namespace cb {
namespace {

using ClanForm = MenuTest;

TEST_F(ClanForm, AClanOfNoRegionIsEditedAsOneOfTheDefaultRegion)
{
    EditClanSubTab& form = *Open<ClanTabPanel>("ClanTabPanel").editClanSubTab;
    // All is not an entry of its own: it falls back to index 2. The other two cases check both
    // sides of it, so that a real region keeps its own index.
    const struct {
        ERegion region;
        int option; // Africa is the first.
    } cases[] = {{ERegion::All, 2}, {ERegion::Africa, 0}, {ERegion::Oceania, 4}};
    for (const auto& [region, option] : cases) {
        SCOPED_TRACE(static_cast<int>(region));
        auto clan = std::make_shared<Clan>("drifters");
        clan->name = "Drifters";
        clan->region = region;
        Self().clan = clan;
        form.OnDisplay();
        EXPECT_EQ(form.regionDropdown->GetSelectedValue(), option);
    }
}

} // namespace
} // namespace cb
