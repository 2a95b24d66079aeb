#include "app/Managers.h"
#include "core/EventManager.h"
#include "core/panels/UIManager.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/collection/chests/SlottableChest.h"
#include "screens/collection/chests/SlottableChestGroup.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace cb {
namespace {

using EState = SlottableChest::EState;
using testing::ElementsAreArray;

class ChestSlots : public GameTest {
protected:
    void SetUp() override
    {
        StartOffline(AddManagers);
        Self().SetCredentials("me", "secret");
        core().uiManager->LoadPanel("RewardAnimationPanel");
        core().uiManager->LoadPanel("MainMenuTabPanel");
        Node& home = Require(core().uiManager->GetPanel<UIPanel>("MainMenuTabPanel")).GetNode();
        home.SetActive(true);
        row = home.GetInChildren<SlottableChestGroup>();
    }

    std::vector<EState> States() const
    {
        std::vector<EState> states;
        for (const SlottableChest* slot : row->slottableChests)
            states.push_back(slot->state);
        return states;
    }

    Ref<SlottableChestGroup> row;
};

// Only one chest unlocks at a time: the row's reorder after a claim frees the others only once none is unlocking.
TEST_F(ChestSlots, AClaimWhileAnotherChestUnlocksLeavesTheOthersLocked)
{
    const SlottableChestRecord next{"Iron", "", 0, 0, 10};
    const struct {
        const char* name;
        std::vector<SlottableChestRecord> chests;
        int claimed;
        std::vector<EState> after;
    } cases[] = {
        {"an open chest beside one that unlocks",
         {{"Iron", "claimable"}, {"Iron", "unlocking", 600}, {"Iron", "locked", 60}, {"Iron", "locked", 60}},
         0,
         {EState::unlocking, EState::locked, EState::locked, EState::pending}},
        {"the chest that unlocks, paid for",
         {{"Iron", "unlocking", 600}, {"Iron", "locked", 60}, {"Iron", "claimable"}, {"Iron", "locked", 60}},
         0,
         {EState::unlockable, EState::claimable, EState::unlockable, EState::pending}},
    };
    for (const auto& [name, chests, claimed, after] : cases) {
        SCOPED_TRACE(name);
        row->SetData({chests, 10});
        row->ClaimChest(next, claimed);
        core().eventManager->FireEvent("SlottableChestSetOrder");
        Pass(2);
        EXPECT_THAT(States(), ElementsAreArray(after));
    }
}

} // namespace
} // namespace cb
