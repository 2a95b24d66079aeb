// A core that holds the player's data and nothing above it: requests are written down instead of sent.
#pragma once

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/ManagerTable.h"
#include "core/panels/UIManager.h"
#include "core/popups/MessageManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Type.h"
#include "engine/storage/Storage.h"
#include "engine/storage/TemporaryFolder.h"
#include "playerdata/PlayerDataManagers.h"
#include "playerdata/TempStorage.h"
#include "playerdata/api/RequestSender.h"
#include "playerdata/api/StoreFront.h"
#include "playerdata/profile/ProfileManager.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace cb {

// Fixture that plays both the server and the store: it hands itself to the core as RequestSender
// and StoreFront, so a test reads what the managers asked for in requests, storeProducts and
// storePurchases.
class PlayerDataTest : public testing::Test, public Object, public RequestSender, public StoreFront {
protected:
    PlayerDataTest()
    {
        ManagerTable& managers = core.Managers();
        // The table is filled before the loop below, which creates the manager of each EManager
        // value from 0 up to Count, in enum order.
        AddPlayerDataManagers(managers);
        managers.Add(EManager::Event, &Core::eventManager);
        managers.Add(EManager::Message, &Core::messageManager);
        managers.Add(EManager::UI, &Core::uiManager);
        for (int manager = 0; manager < static_cast<int>(EManager::Count); ++manager)
            managers.Create(static_cast<EManager>(manager), core);
        core.requestSender = this;
        core.storeFront = this;
        // Init comes after the sender and the store are set, so a request made during it would
        // already be recorded here.
        for (const EManager manager : {EManager::Inventory, EManager::Profile, EManager::Card})
            managers.Find(manager)->Init();
        Self().SetCredentials("me", "secret");
    }

    ~PlayerDataTest() override
    {
        // The stage is emptied while the core still exists. The core is reached through
        // Core::Instance(), so it is discarded here to keep its state out of the next test.
        stage.Clear();
        Core::Discard();
    }

    void Pass(int a_seconds)
    {
        // Time moves in quarter seconds with a stage step after each: Pass(2) makes 8 steps of
        // 0.25 s.
        for (int step = 0; step < a_seconds * 4; ++step) {
            clock.Advance(0.25);
            stage.Step();
        }
    }

    bool RequestAPI(EApiRequest a_kind, ApiPath, ApiFields) override
    {
        requests.push_back(a_kind);
        return true;
    }

    void RequestApiIfNeverReceived(EApiRequest a_kind, ApiPath, ApiFields) override { requests.push_back(a_kind); }
    void FetchAdditionalProducts(const std::vector<std::string>& a_ids) override { storeProducts = a_ids; }
    void PurchaseProduct(const std::string& a_id) override { storePurchases.push_back(a_id); }

    // Declaration order matters: storage is built from the folder's path and stage from the clock.
    TemporaryFolder folder;
    Storage storage{StorageFolders::Under(folder.Path())};
    ManualClock clock;
    Stage stage{clock};
    Core& core = Core::Instance();
    std::vector<EApiRequest> requests;
    std::vector<std::string> storeProducts;
    std::vector<std::string> storePurchases;
};

} // namespace cb
