/*
 * Holds the match catalogue, the matchmaking choices and the gains that wait to be shown, and
 * fires events when screens have to refresh. Server records replace or update the lists, and
 * lookups by name give null for what is unknown. The selected match lives in the preferences as a
 * name and is resolved against the catalogue at each call. Pending gains go up and down through
 * one pair of methods, which pick the counter by gain type.
 */
#include "playerdata/TempStorage.h"

#include "core/Core.h"
#include "engine/base/Lists.h"
#include "engine/storage/Storage.h"
#include "playerdata/Announce.h"
#include "playerdata/Saturating.h"
#include "playerdata/api/RequestSender.h"
#include "playerdata/group/GroupManager.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <utility>

namespace cb {
namespace {

// Returns a reference, so a search copies no names; the entries of the catalogue must not be null.
constexpr auto kNameOf = [](const auto& a_match) -> auto&
{
    return a_match->info.name;
};

std::string SelectionKey(EMatchType a_type)
{
    constexpr std::array kTypeNames{"None", "Battle", "Story"};
    // The value of the type is the index into the names, so value 1 gives
    // "SelectedMatchName_Battle", and at() throws for a value beyond the table. The keys are
    // stored between runs: renaming one loses the saved selection.
    return fmt::format("SelectedMatchName_{}", kTypeNames.at(static_cast<size_t>(a_type)));
}

} // namespace

void TempStorage::RewardToNotify::Add(int32_t a_value, EGainOrigin a_origin)
{
    m_rewards[a_origin] = SaturatingAdd(Get(a_origin), a_value);
}

void TempStorage::RewardToNotify::Remove(int32_t a_value, EGainOrigin a_origin)
{
    // A release takes at most what is pending: it moves the amount towards nothing and never past it, for a gain as for
    // a loss, so that one counted twice never makes the currency bar show more, or less, than the player owns.
    if (const auto found = m_rewards.find(a_origin); found != m_rewards.end()) {
        const int32_t held = found->second;
        // With 50 held, removing 80 gives -30, which is clamped to 0; with -50 held, removing -80
        // gives 30, also clamped to 0. Widening before the negation keeps the lowest int32_t from
        // overflowing.
        found->second = std::clamp(SaturatingAdd(held, -int64_t{a_value}), std::min(held, 0), std::max(held, 0));
    }
}

int32_t TempStorage::RewardToNotify::Get(EGainOrigin a_origin) const
{
    const auto found = m_rewards.find(a_origin);
    return found == m_rewards.end() ? 0 : found->second;
}

int32_t TempStorage::RewardToNotify::GetTotal() const
{
    int32_t total = 0;
    for (const auto& [origin, amount] : m_rewards)
        total = SaturatingAdd(total, amount);
    return total;
}

void TempStorage::SetMatches(const std::vector<MatchRecord>& a_matches)
{
    // Emptying the catalogue first makes the duplicate test below see only the new records. The
    // old entries stay reachable in `previous`, and a match that remains reuses its object, so
    // whoever holds a pointer to it sees the new record too.
    const auto previous = std::exchange(m_matches, {});
    for (const MatchRecord& record : a_matches) {
        if (GetMatchInfo(record.name))
            continue;
        const auto known = FindShared(previous, record.name, kNameOf);
        m_matches.emplace_back(known ? known : std::make_shared<MatchInfo>())->info = record;
    }
    // Set for an empty list as well: it tells that an answer came, not that there are matches.
    matchInfoReceived = true;
}

std::shared_ptr<TempStorage::MatchInfo> TempStorage::GetMatchInfo(const std::string& a_matchName) const
{
    return FindShared(m_matches, a_matchName, kNameOf);
}

std::shared_ptr<TempStorage::MatchInfo> TempStorage::SetMatchInfoDetail(const std::string& a_matchName,
                                                                        const MatchDetails& a_details)
{
    const auto match = GetMatchInfo(a_matchName);
    if (match)
        match->details = a_details;
    return match;
}

void TempStorage::SetSelectedMatchName(const std::string& a_matchName, EMatchType a_type)
{
    Core& core = Core::Instance();
    // Stored before the event, so that a listener asking for the selection gets the new name. The
    // name is not checked against the catalogue, hence GetSelectedMatchInfo may give null.
    Prefs().SetString(SelectionKey(a_type), a_matchName);
    Announce::Event("SelectedMatchUpdated");
    if (core.groupManager->IsLeader())
        core.requestSender->RequestAPI(EApiRequest::UpdateSelectedMatch, {}, {{"matchName", a_matchName}});
}

std::string TempStorage::GetSelectedMatchName(EMatchType a_type) const
{
    return Prefs().GetString(SelectionKey(a_type), "");
}

std::shared_ptr<TempStorage::MatchInfo> TempStorage::GetSelectedMatchInfo(EMatchType a_type) const
{
    return GetMatchInfo(GetSelectedMatchName(a_type));
}

void TempStorage::SetMatchmakingMatches(std::vector<std::string> a_matchNames)
{
    matchmakingMatches = std::move(a_matchNames);
    Announce::Event("MatchmakingMatchesUpdated");
}

void TempStorage::SetWaitingMatchmaking(bool a_waiting)
{
    m_waitingMatchmaking = a_waiting;
    Announce::Event("WaitingMatchmakingUpdate");
}

void TempStorage::SetMatchmakingCriterias(const std::vector<Criteria>& a_criterias)
{
    m_matchmakingCriterias.clear();
    for (Criteria criteria : a_criterias) {
        if (GetMatchmakingCriteria(criteria.name))
            continue;
        // Both counts are worked out from the teams, whatever the record carried: teams of 2 and 3
        // give a maximum of 3 and a total of 5.
        criteria.maxPlayersInTeam = 0;
        criteria.totalPlayersCount = 0;
        for (const int32_t size : criteria.teams) {
            criteria.maxPlayersInTeam = std::max(criteria.maxPlayersInTeam, size);
            criteria.totalPlayersCount = SaturatingAdd(criteria.totalPlayersCount, size);
        }
        m_matchmakingCriterias.push_back(std::move(criteria));
    }
}

const Criteria* TempStorage::GetMatchmakingCriteria(const std::string& a_name) const
{
    return FindBy(m_matchmakingCriterias, a_name, &Criteria::name);
}

void TempStorage::SetGamemodesGamedata(const std::vector<GamemodeData>& a_gamemodes)
{
    // Merges into what is known: modes absent from the list stay, and of two with one name the
    // last counts.
    for (const GamemodeData& gamemode : a_gamemodes)
        m_gamemodes[gamemode.name] = gamemode;
}

const GamemodeData* TempStorage::GetGamemodesGamedata(const std::string& a_name) const
{
    const auto found = m_gamemodes.find(a_name);
    return found == m_gamemodes.end() ? nullptr : &found->second;
}

void TempStorage::AddRewardToNotify(EGainType a_type, EGainOrigin a_origin, int32_t a_value)
{
    if (a_type == EGainType::Level) {
        // A level replaces the pending one instead of adding to it, and fires no event.
        newLevelToNotify = std::max(a_value, 0);
    } else if (a_type == EGainType::Experience) {
        xpToNotify = SaturatingAdd(xpToNotify, a_value);
        Announce::Event("Self_ExperienceUpdated");
    } else if (RewardToNotify* pending = CurrencyToNotify(a_type)) {
        pending->Add(a_value, a_origin);
        Announce::Event("Self_ResourcesUpdated");
    }
}

void TempStorage::RemoveRewardToNotify(EGainType a_type, EGainOrigin a_origin, int32_t a_value)
{
    if (a_type == EGainType::Experience) {
        // The counter is unsigned, so it stops at 0: taking 50 from 30 leaves 0. The origin plays
        // no part for experience.
        xpToNotify = SaturatingAdd(xpToNotify, -int64_t{a_value});
        Announce::Event("Self_ExperienceUpdated");
    } else if (RewardToNotify* pending = CurrencyToNotify(a_type)) {
        pending->Remove(a_value, a_origin);
        Announce::Event("Self_ResourcesUpdated");
    }
}

// Null means that the type has no pending currency; the callers then change nothing and fire no
// event.
TempStorage::RewardToNotify* TempStorage::CurrencyToNotify(EGainType a_type)
{
    switch (a_type) {
    case EGainType::Thune:
        return &thuneToNotify;
    case EGainType::Mojo:
        return &mojoToNotify;
    case EGainType::Ticket:
        return &ticketsToNotify;
    default:
        return nullptr;
    }
}

} // namespace cb
