/*
 * Owns the running matches and routes calls to the right one by match id or by account guid.
 * Matches that are over stay in the map until they agree to be removed, so lookups for play skip
 * them while Control can still question them. Gaining a seat in one match forfeits the person's
 * other unfinished ones, which leaves at most one to find.
 */
#include "tools/server/game/GameHost.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "tools/server/game/HostedMatch.h"

#include <ranges>

namespace cb::server {
namespace {

float Seconds(int64_t a_milliseconds)
{
    return static_cast<float>(a_milliseconds) / 1000;
}

} // namespace

GameHost::GameHost(const std::filesystem::path& a_gamedataFolder, MatchLedger& a_ledger)
    : m_data(std::make_unique<BattleData>(a_gamedataFolder)), m_overrides(std::make_unique<MatchOverrides>()),
      m_ledger(a_ledger)
{}

// Defined here because the header only declares the types behind the unique pointers, and deleting
// them needs their full definitions.
GameHost::~GameHost() = default;

void GameHost::Poll()
{
    // A fault in one match must not take the others, or the accounts, with it.
    for (const auto& [id, match] : m_matches) {
        if (!Guarded("GameHost", [&] { match->Poll(); }))
            match->Abort();
    }
    // Removal waits until the loop is done, since erasing the current entry inside it would
    // invalidate the iterator.
    std::erase_if(m_matches, [](const auto& a_entry) { return a_entry.second->CanBeRemoved(); });
}

MatchId GameHost::CreateMatch(MatchSetup a_setup)
{
    // Built with the next id before the counter moves: if the constructor throws, counter and map
    // are unchanged and nobody has forfeited an earlier match.
    auto match = std::make_unique<HostedMatch>(m_lastMatchId + 1, a_setup, *m_overrides, *m_data, m_ledger);
    const MatchId id = ++m_lastMatchId;
    m_matches[id] = std::move(match);
    for (const Seat& seat : a_setup.seats)
        LeaveOtherMatches(seat.guid, id);
    return id;
}

void GameHost::LeaveOtherMatches(const std::string& a_guid, MatchId a_kept)
{
    for (const auto& [id, match] : m_matches) {
        if (const auto player = match->PlayerOf(a_guid); player && id != a_kept && !match->IsOver())
            match->Forfeit(*player);
    }
}

HostedMatch* GameHost::FindMatch(MatchId a_match) const
{
    const auto found = m_matches.find(a_match);
    return found != m_matches.end() && !found->second->IsOver() ? found->second.get() : nullptr;
}

bool GameHost::TakeSeat(MatchId a_match, Seat a_seat)
{
    HostedMatch* match = FindMatch(a_match);
    if (!match || !match->TakeSeat(a_seat))
        return false;
    // Only after the seat is taken, so a refused request does not cost the person the match they
    // are in.
    LeaveOtherMatches(a_seat.guid, a_match);
    return true;
}

std::optional<std::string> GameHost::IssueToken(MatchId a_match, const std::string& a_guid)
{
    HostedMatch* match = FindMatch(a_match);
    return match ? match->IssueToken(a_guid, ETokenKind::Player) : std::nullopt;
}

std::optional<std::string> GameHost::IssueSpectatorToken(MatchId a_match, const std::string& a_watchedGuid)
{
    HostedMatch* match = FindMatch(a_match);
    return match ? match->IssueToken(a_watchedGuid, ETokenKind::Spectator) : std::nullopt;
}

std::optional<MatchId> GameHost::FindMatchOf(const std::string& a_guid) const
{
    for (const auto& [id, match] : m_matches) {
        if (!match->IsOver() && match->PlayerOf(a_guid))
            return id;
    }
    return std::nullopt;
}

CardFigures GameHost::FiguresOf(const std::string& a_card, int a_level) const
{
    const CardType& card = m_data->GetCard(a_card);
    const auto grown = [&](int a_figure) {
        return static_cast<int>(std::lround(static_cast<float>(a_figure) * m_data->StrengthAt(a_level)));
    };
    if (const auto& spell = card.spell) {
        // Each pulse is rounded before it is multiplied: damage 7 at strength 1.5 is 10.5, rounded
        // to 11, and 3 pulses give 33, whereas rounding the total of 31.5 would give 32.
        return {.damage = grown(spell->damage) * spell->PulseCount(),
                .healing = grown(spell->healing) * spell->PulseCount(),
                .areaRadius = spell->radius,
                .duration = Seconds(std::max(spell->duration, spell->rage))};
    }

    // A card without a spell must have a fighter. One that does not attack gets a default attack,
    // so that the fields below can be read.
    const AttackType attack = card.fighter->attack.value_or(AttackType{});
    return {.health = grown(card.fighter->health),
            .damage = grown(attack.damage),
            .healing = grown(attack.healing),
            .attackInterval = Seconds(attack.interval),
            .range = attack.range,
            .areaRadius = attack.splash,
            .speed = card.fighter->speed,
            .duration = Seconds(card.fighter->lifetime)};
}

Value GameHost::Control(const std::string& a_command, const std::string& a_guid, const Value& a_arguments)
{
    constexpr std::string_view prefix = "game.";
    const std::string command = a_command.starts_with(prefix) ? a_command.substr(prefix.size()) : a_command;
    // Handled before the search because it needs no match. The overrides are replaced as a whole,
    // so a setting from an earlier call that is not repeated is lost.
    if (command == "configure") {
        *m_overrides = FromValue<MatchOverrides>(a_arguments);
        return Value::MakeObject();
    }

    // The newest first; one that is over can still tell its state.
    for (const auto& [id, match] : m_matches | std::views::reverse) {
        if (const auto player = match->PlayerOf(a_guid))
            return match->Control(command, *player, a_arguments);
    }
    // A test may ask for the state before any match exists, so this one command gets an answer
    // instead of an error.
    if (command == "state")
        return Value::MakeObject({{"phase", "None"}});
    throw std::invalid_argument("That account is in no match");
}

} // namespace cb::server
