// Stands for every screen that an answer reaches, and writes down what it is told.
#pragma once

#include "core/panels/UIPanel.h"
#include "engine/base/EnumNames.h"
#include "playerdata/clan/Clan.h"
#include "playerdata/views/CollectionViews.h"
#include "playerdata/views/MenuViews.h"
#include "playerdata/views/SocialViews.h"

#include <cstdint>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

namespace cb {

// Stands in for the menus' screens in the online tests and keeps, in a Record owned elsewhere,
// what it is told. Most events become one short line added by Note, so a test can compare the
// order and wording of the calls. Lists of clans, ranks and match instances are copied whole
// instead, each new one replacing the last. A few operations that the tests do not follow have
// empty bodies. The record pointer has to be set before the first event arrives, since nothing
// checks it.
class RecordingPanel : public UIPanel,
                       public CardInfoView,
                       public ChestRowView,
                       public ClanInfoView,
                       public ClanTabView,
                       public ExperienceBadgeView,
                       public LeaderboardView,
                       public MatchInstancesView,
                       public RewardCalendarView,
                       public RewardRevealView,
                       public SpectatorView,
                       public StoryView,
                       public TimelineView {
public:
    // The calls pile up in order until a test takes them, while the three lists hold the latest
    // answer and stay after TakeCalls.
    struct Record {
        std::vector<std::string> calls;
        std::vector<LeaderboardRow> leaderboard;
        std::vector<MatchInstance> instances;
        std::vector<ClanSummary> clans;
    };

    void SetCardToDisplay(std::shared_ptr<Card>, uint8_t, bool, std::shared_ptr<ShopProduct>) override {}
    void UpgradeFeedback(const std::string& a_xp) override { Note(a_xp.empty() ? "upgrade" : "upgrade with xp"); }
    void SetData(const RetrieveSlottableChests_ResponseJson& a_row) override
    {
        // Notes the first chest alone; an empty row makes at(0) throw, so an answer without chests
        // fails loudly.
        Note("first chest " + a_row.chests.at(0).type);
    }
    void ClaimSlottableChestUnlock(const ClaimSlottableChestUnlock_ReponseJson& a_answer, int a_slot) override
    {
        // A chest whose remaining time is above zero is still "unlocking"; at zero it is noted as
        // "open".
        Note(fmt::format("chest {} {}", a_slot, a_answer.unlockedIn > 0 ? "unlocking" : "open"));
    }
    void ClaimChest(const SlottableChestRecord&, int a_slot) override { Note(fmt::format("chest {} claimed", a_slot)); }
    void UpdateClanInfo(const std::shared_ptr<Clan>& a_clan) override { Note("clan " + a_clan->name); }
    void UpdateOwnClanInfo(const std::shared_ptr<Clan>& a_clan) override { Note("own clan " + a_clan->name); }
    void UpdateClanList(const std::vector<ClanSummary>& a_clans) override { record->clans = a_clans; }
    void ShowExperienceBadge(bool) override {}
    void UpdateLeaderboardType(ELeaderboardType a_type) override
    {
        Note(fmt::format("board {}", static_cast<int>(a_type)));
    }
    void DisplayLeaderboard(const std::vector<LeaderboardRow>& a_rows) override { record->leaderboard = a_rows; }
    void UpdateCreatableMatches(const std::vector<CreatableMatch>& a_matches) override
    {
        Note("can create " + a_matches.at(0).name);
    }
    void OnMatchInstanceCreationResult(bool a_success, const std::string& a_reason) override
    {
        // A refusal is noted by its reason alone, so the line is whatever text the caller passed.
        Note(a_success ? "created" : a_reason);
    }
    void UpdateMatchInstances(const std::vector<MatchInstance>& a_instances) override
    {
        record->instances = a_instances;
    }
    void StopRetrieveMatchInstances() override { Note("stop polling"); }
    void Init() override { Note("calendar"); }
    void RefreshTimer() override {}
    void NewCalendarNotification(const std::string&) override { Note("new calendar"); }
    void OnRewardClaimed(int32_t, int32_t a_day, int32_t a_bought) override
    {
        Note(fmt::format("day {}, {} bought", a_day, a_bought));
    }
    void DisplayRewards(const std::vector<JsonGains::Gain>&, EGainOrigin a_origin, const std::string&, bool) override
    {
        Note("reveal " + std::string(EnumName(a_origin)));
    }
    void ShowSpectatorPanel(bool a_shown) override { Note(a_shown ? "spectating" : "not spectating"); }
    void RefreshGroup() override {}
    void RewardsHasClaimed(StoryStep*, const std::vector<JsonGains::Gain>& a_gains) override
    {
        // The first gain stands for them all, and a claim without gains throws here.
        Note("story " + a_gains.at(0).type);
    }
    void ReactivateRewardBtn(const StoryStep*) override { Note("claim again"); }
    void TollPaymentHasSuccessed(StoryStep&) override { Note("toll paid"); }
    void ClaimRewardsCallback(bool a_success) override { Note(a_success ? "stage claimed" : "stage refused"); }

    // Borrowed, not owned: the record must outlive the panel.
    Record* record = nullptr;

private:
    void OnCreate() override {}
    // Can be const because it changes the record behind the pointer and not the panel itself.
    void Note(std::string a_call) const { record->calls.push_back(std::move(a_call)); }
};

// Reports a missing override here, at compile time, rather than wherever a panel is first created.
static_assert(!std::is_abstract_v<RecordingPanel>, "one of the views has an operation that is not here");

} // namespace cb
