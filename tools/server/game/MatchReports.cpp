/*
 * Builds the protocol messages that frame a match from its setup, the gamedata and the battle
 * itself. Before play, one message describes field, teams and rules to a given team, and a pair of
 * messages per seat carries the player's looks and hand. Afterwards ResultOf gathers a player's
 * outcome and counts, SummarizePlayer turns them into the results screen, and SummarizeMatch lists
 * all players. A seat's position in MatchSetup::seats is also its player index in the Battle, so
 * both must keep the same order.
 */
#include "tools/server/game/MatchReports.h"

namespace cb::server {
namespace {

// Fills all four neighbour slots of a camera area, as the field has a single area with nothing to
// scroll into.
constexpr uint8_t kNoCameraArea = 255;

// The camera may look a little above and below the field, where tall figures reach.
constexpr uint32_t kHeadroom = 2;

// Sent to the client as a bare number in endAnimValue, so the order of the values is part of the
// protocol.
enum class EEndAnimation : uint8_t { Win, Draw, Defeat, Gameover };

// Fills the parts of the message that depend on the terrain alone: camera, borders, visibility and
// static colliders. The camera area reads the map size from the message, so that has to be set
// first.
void DescribeField(const Terrain& a_terrain, stc_MatchData& a_match)
{
    const Rect field = a_terrain.Bounds();
    a_match.mapWidth = static_cast<uint32_t>(a_terrain.Size().x);
    a_match.mapHeight = static_cast<uint32_t>(a_terrain.Size().y);
    // The headroom is added to the height around an unchanged centre, so it splits evenly: a field
    // 18 high gets an area of 20, one more above and one more below. Zoom index 2 starts the view
    // at the last level, 1.
    a_match.cameraAreas = {{.position = field.Center(),
                            .width = a_match.mapWidth,
                            .height = a_match.mapHeight + kHeadroom,
                            .zoomLevels = {0.55f, 0.75f, 1},
                            .defaultZoomIndex = 2,
                            .leftCameraArea = kNoCameraArea,
                            .rightCameraArea = kNoCameraArea,
                            .topCameraArea = kNoCameraArea,
                            .bottomCameraArea = kNoCameraArea,
                            .cameraMode = ECameraMode::EnvelopeArea}};
    a_match.borderedAreas = {{field.Center(), field.Width(), field.Height()}};

    // Everything is always visible: one tile covers the field.
    a_match.visibilityTileSize = static_cast<uint16_t>(std::max(a_match.mapWidth, a_match.mapHeight));
    // With a single square tile as long as the longer side, a field of 30 by 18 gets a tile of 30
    // and no cell is left out. The offset is the corner with the lowest x and the highest y.
    a_match.visibilityGridWidth = a_match.visibilityGridHeight = 1;
    a_match.visibilityGridOffset = {field.min.x, field.max.y};

    for (const Rect& obstacle : a_terrain.Obstacles())
        a_match.staticColliders.push_back({obstacle.Center(), {0, obstacle.Width(), obstacle.Height()}});
}

} // namespace

// The deploy zones are described for a_team, so the message has to be built once for each team and
// cannot be shared between them.
stc_MatchData DescribeMatch(const BattleData& a_data, const MatchSetup& a_setup, const Battle& a_battle, uint8_t a_team)
{
    // Income goes out in thousandths, so a rate of 0.35 is sent as 350. Rounding matters because a
    // product that lands just under a whole number would lose one if it were cut off.
    stc_MatchData match{.teamId = a_team,
                        .baseIncomeRegeneration =
                            static_cast<uint16_t>(std::lround(a_battle.Rules().incomeRate * 1000)),
                        .tickDuration = kTickDuration,
                        .mapLayer = a_setup.mapLayer,
                        .gamemode = a_setup.gameMode,
                        .mapTemplateName = a_data.GetMap(a_setup.map).mapTemplate,
                        .match = a_setup.matchName,
                        .teams = {{"KEY_TEAM_WEST"}, {"KEY_TEAM_EAST"}},
                        .actionAreas = a_battle.DeployZones().Describe(a_team),
                        .gameTypeFlags = EGameTypeFlags::ClassicScorePanel | EGameTypeFlags::DraggableCameraEnabled,
                        .widgetsInitOptions = {.waves = a_battle.Rules().goal == EGoal::Survive},
                        .hasLobby = a_setup.hasLobby,
                        .displayStats = true,
                        .displayRewards = true};
    DescribeField(a_battle.Field().Ground(), match);

    // The team number picks one of the two entries made above, so it must be 0 or 1. Players stand
    // in their team in seat order.
    for (const Seat& seat : a_setup.seats)
        match.teams[seat.team].players.push_back({seat.guid, seat.nickname, seat.xp});
    for (const std::string& visual : a_battle.Visuals())
        match.visualIds.push_back({visual});
    for (const std::string& booster : a_setup.boosters)
        match.enabledBoosters.push_back({booster});

    // The list is indexed by collider id, not by position in the fighters' map. With 3 fighters it
    // has 4 entries, so ids up to 3 fit, and an entry that no fighter claims stays empty.
    match.colliderDataList.resize(a_data.fighters.size() + 1);
    for (const auto& [name, fighter] : a_data.fighters)
        match.colliderDataList[fighter.colliderId].shapes = {{Vec2(0), {fighter.radius}}};
    return match;
}

void DescribePlayers(const MatchSetup& a_setup, Outbox& a_outbox)
{
    for (size_t index = 0; index < a_setup.seats.size(); ++index) {
        // Both messages name the player by seat position, the same number by which the battle
        // finds a commander.
        const auto player = static_cast<uint8_t>(index);
        const Seat& seat = a_setup.seats[index];
        a_outbox.Send(
            stc_UpdatePlayerInfo{{}, player, seat.frame, seat.portrait, seat.clanGuid, seat.clanName, seat.blazon});

        stc_UpdatePlayerHand hand{.playerIndex = player};
        for (const SeatCard& card : seat.hand)
            hand.cards.push_back({card.name, card.level});
        a_outbox.Send(hand);
    }
}

// Can be asked at any time. Without a verdict the counts are those so far, while outcome, score
// and duration keep their defaults. The abandoned flag is not decided here; a caller who knows
// that the player left has to set it.
SeatResult ResultOf(const MatchSetup& a_setup, const Battle& a_battle, uint8_t a_player)
{
    const Commander& commander = a_battle.CommanderOf(a_player);
    SeatResult result{.guid = a_setup.seats.at(a_player).guid,
                      .spawnedUnits = commander.spawnedUnits,
                      .killedUnits = commander.killedUnits,
                      .killedBuildings = commander.killedBuildings};
    if (const auto& verdict = a_battle.GetVerdict()) {
        // A verdict without a winner is a draw. That test comes first, so the comparison with the
        // commander's team only decides between win and defeat.
        result.outcome = !verdict->winner                    ? EOutcome::Draw
                         : verdict->winner == commander.team ? EOutcome::Win
                                                             : EOutcome::Defeat;
        result.duration = verdict->duration;
        // The score belongs to the team, so teammates get the same one. A team score of 200 with
        // bonuses of 20 and 5 makes 225.
        result.score = a_battle.ScoreOf(commander.team);
        for (const auto& bonus : a_battle.BonusesOf(commander.team))
            result.score += bonus.points;
    }
    return result;
}

// Takes the gains as given and only reports them, so they must have been credited beforehand. The
// score shows up in three forms: the team's without bonuses, the bonuses one by one, and the
// player's with them added.
stc_PlayerSummary SummarizePlayer(const MatchSetup& a_setup, const Battle& a_battle, uint8_t a_player,
                                  const SeatGains& a_gains)
{
    const SeatResult result = ResultOf(a_setup, a_battle, a_player);
    const uint8_t team = a_setup.seats.at(a_player).team;

    // Starts from defeat and is replaced when something else fits. The survival goal is tested
    // last, so only a lost survival match reads as overrun, while a won one keeps the victory
    // banner. The pair holds the key as a plain pointer, which lets keys of other lengths be
    // assigned.
    std::pair banner(EEndAnimation::Defeat, "KEY_BATTLE_DEFEAT");
    if (result.outcome == EOutcome::Win)
        banner = {EEndAnimation::Win, "KEY_BATTLE_VICTORY"};
    else if (result.outcome == EOutcome::Draw)
        banner = {EEndAnimation::Draw, "KEY_BATTLE_DRAW"};
    else if (a_battle.Rules().goal == EGoal::Survive)
        banner = {EEndAnimation::Gameover, "KEY_BATTLE_OVERRUN"};

    // A draw ranks both sides first; only a defeat gives rank 2.
    return {.xp = a_gains.xp,
            .tchotcho = a_gains.tchotcho,
            .thune = a_gains.thune,
            .ticket = a_gains.ticket,
            .endGameBonusScore = a_battle.BonusesOf(team),
            .rank = static_cast<uint8_t>(result.outcome == EOutcome::Defeat ? 2 : 1),
            .teamScore = a_battle.ScoreOf(team),
            .playerScore = result.score,
            .matchDuration = static_cast<uint32_t>(result.duration),
            .spawnedUnitsCount = result.spawnedUnits,
            .killedUnitsCount = result.killedUnits,
            .killedBuildingsCount = result.killedBuildings,
            .endAnimValue = static_cast<uint8_t>(banner.first),
            .endAnimMessage = banner.second};
}

stc_MatchSummary SummarizeMatch(const MatchSetup& a_setup, const Battle& a_battle)
{
    // Needs a decided battle: value() throws when there is no verdict yet, unlike ResultOf, which
    // then reports a defeat.
    const Battle::Verdict& verdict = a_battle.GetVerdict().value();
    // The winner comes first and its opponent second. A draw has no winner, so team 0 is put first
    // merely to fill the order.
    const uint8_t best = verdict.winner.value_or(0);
    stc_MatchSummary summary{.matchDuration = static_cast<uint64_t>(verdict.duration),
                             .teamRanks = {best, OpponentOf(best)}};
    for (size_t index = 0; index < a_setup.seats.size(); ++index) {
        const auto player = static_cast<uint8_t>(index);
        const Seat& seat = a_setup.seats[index];
        const Commander& commander = a_battle.CommanderOf(player);
        summary.playerStatsArray.push_back({player, seat.nickname, seat.xp, commander.spawnedUnits,
                                            commander.killedUnits, commander.killedBuildings, seat.team});
    }
    return summary;
}

} // namespace cb::server
