/*
 * Checks how clan data reads in the information block and in the member pop-up. Each test sets the
 * data on a clan or a profile, hands it to the view and compares the resulting texts or dropdown
 * options. The fixture switches the language first, so the expected English words also show that
 * no translation took place.
 */
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "playerdata/clan/Clan.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/menu/clan/ClanInfoDisplayer.h"
#include "screens/menu/clan/ClanInfoPopupPanel.h"
#include "screens/shared/clan/ClanDisplayerPopUp.h"
#include "tests/screens/menu/MenuTest.h"

namespace cb {
namespace {

class Clans : public MenuTest {
protected:
    // Runs before each test of the fixture, and before any view is opened, so the views are built
    // with French already loaded.
    Clans() { LocalizationManager::Instance().LoadBuiltInLanguage(ELanguage::French); }
};

// The region is the server's word for it, in every language.
TEST_F(Clans, TheRegionReadsAsTheServerSentIt)
{
    ClanInfoDisplayer& block = *Open<ClanInfoPopupPanel>("ClanInfoPopupPanel").clanInfoDisplayer;
    // "Old Europe" cannot be derived from the enum value, so it appears only if the text comes
    // from the clan's localization field.
    for (const auto& [region, sent] : {std::pair{ERegion::Oceania, "Oceania"}, {ERegion::Europe, "Old Europe"}}) {
        SCOPED_TRACE(sent);
        auto clan = std::make_shared<Clan>("drifters");
        clan->name = "Drifters";
        clan->region = region;
        clan->localization = sent;
        block.UpdateClanInfo(clan);
        EXPECT_EQ(block.regionText->GetNode().Get<Text>()->GetText(), sent);
    }
}

// The roles that a clan mate of higher rank may give are offered by their plain names, in every language.
TEST_F(Clans, RolesAreOfferedByTheirPlainNamesUpToTheViewersOwn)
{
    // Options appear only for a member of the viewer's own clan whose rank is strictly lower. They
    // run from Recruit up to and including the viewer's role: a leader facing a lieutenant gets
    // three, a lieutenant facing a lieutenant none.
    const struct {
        EClanRole mine;
        EClanRole theirs;
        const char* theirClan;
        std::vector<std::string> options;
    } cases[] = {
        {EClanRole::Lieutenant, EClanRole::Recruit, "ours", {"Recruit", "Lieutenant"}},
        {EClanRole::Leader, EClanRole::Lieutenant, "ours", {"Recruit", "Lieutenant", "Leader"}},
        {EClanRole::Lieutenant, EClanRole::Lieutenant, "ours", {}},
        {EClanRole::Leader, EClanRole::Recruit, "theirs", {}},
    };
    // One view serves all the cases, so each also checks that what the previous member left behind
    // is replaced or hidden.
    auto& view = Place<ClanDisplayerPopUp>("ClanBlock");
    Self().clanGuid = "ours";
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.options) + test.theirClan);
        Self().clanRole = test.mine;
        auto member = std::make_shared<Profile>("member");
        member->clanGuid = test.theirClan;
        member->clanRole = test.theirs;
        view.SetInfos(member);
        const Node& roles = view.roleDropdown->GetNode();
        // An empty list means that the whole dropdown is hidden; its options are then not looked
        // at.
        EXPECT_EQ(roles.IsActive(), !test.options.empty());
        if (roles.IsActive()) {
            EXPECT_EQ(Require(roles.Get<Dropdown>()).Options(), test.options);
        }
    }
}

} // namespace
} // namespace cb
