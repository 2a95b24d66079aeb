// What the player's data and the server's answers ask of the collection, shop and reward screens. Each interface is
// implemented by the panel it names, and found with UIManager::FindPanel: a panel that is not loaded is skipped.
#pragma once

#include "playerdata/records/ChestRecords.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cb {

class Card;
class ShopProduct;

// "HandEditTabPanel"
class HandEditView {
public:
    virtual ~HandEditView() = default;
    virtual void Refresh() = 0;
};

// "CardInfoPopupPanel"
class CardInfoView {
public:
    virtual ~CardInfoView() = default;
    // A level of 255 shows the card without one. The product, which may be null, is where the card can be bought.
    virtual void SetCardToDisplay(std::shared_ptr<Card> a_card, uint8_t a_level, bool a_displayUpgradeButton,
                                  std::shared_ptr<ShopProduct> a_shopProduct) = 0;
    // The experience that the upgrade gave, as text; empty when it gave none.
    virtual void UpgradeFeedback(const std::string& a_xpToNotify) = 0;
};

// "ShopDetailPopupPanel"
class ShopDetailView {
public:
    virtual ~ShopDetailView() = default;
    virtual void ClosePopup(bool a_autoHide) = 0;
};

// "DivisionPanel"
class DivisionView {
public:
    virtual ~DivisionView() = default;
    virtual void SetData(int32_t a_badges, const std::string& a_leagueGuid) = 0;
};

// "PlayerLvlUpPanel"
class LevelUpView {
public:
    virtual ~LevelUpView() = default;
    virtual void SetNewLevel(uint32_t a_level) = 0;
};

// "RewardPanel"
class RewardRevealView {
public:
    virtual ~RewardRevealView() = default;
    virtual void DisplayRewards(const std::vector<JsonGains::Gain>& a_gains, EGainOrigin a_origin,
                                const std::string& a_animName, bool a_autoDisplay) = 0;
};

// "RewardCalendarPanel"
class RewardCalendarView {
public:
    virtual ~RewardCalendarView() = default;
    virtual void Init() = 0;
    // Each second while the home screen shows.
    virtual void RefreshTimer() = 0;
    virtual void NewCalendarNotification(const std::string& a_localizedName) = 0;
    virtual void OnRewardClaimed(int32_t a_nextClaimIn, int32_t a_claimedStep, int32_t a_dayBought) = 0;
};

// "TimelinePanel"
class TimelineView {
public:
    virtual ~TimelineView() = default;
    virtual void ClaimRewardsCallback(bool a_success) = 0;
};

// "MainMenuTabPanel", on behalf of its row of chest slots. A slot is never negative, but may be beyond the row.
class ChestRowView {
public:
    virtual ~ChestRowView() = default;
    virtual void SetData(const RetrieveSlottableChests_ResponseJson& a_chests) = 0;
    virtual void ClaimSlottableChestUnlock(const ClaimSlottableChestUnlock_ReponseJson& a_answer, int a_slot) = 0;
    virtual void ClaimChest(const SlottableChestRecord& a_nextChest, int a_slot) = 0;
};

} // namespace cb
