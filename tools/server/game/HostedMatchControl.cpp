// The commands by which tests steer a match.
#include "tools/server/game/HostedMatch.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"

namespace cb::server {
namespace {

// A larger count is cut down rather than refused: 1000 conjures 500.
constexpr int kLargestConjuring = 500;

// The default is also what ReadValue writes to, so whatever it leaves untouched comes back as the
// default. The type follows from the default too: 10 makes it an int and 5.0f a float, while a
// string has to be named, since a literal is no std::string.
template <class T>
T Argument(const Value& a_arguments, std::string_view a_name, T a_default)
{
    ReadValue(a_arguments[a_name], a_default);
    return a_default;
}

// Turns an outcome seen from one player's side into a winning team. For a player on team 1, a win
// gives 1, a defeat gives the opposing team, and a draw gives none.
std::optional<uint8_t> WinnerFor(const std::string& a_outcome, uint8_t a_team)
{
    if (a_outcome == "win")
        return a_team;
    if (a_outcome == "defeat")
        return OpponentOf(a_team);
    if (a_outcome != "draw")
        throw std::invalid_argument("An outcome is win, draw or defeat");
    return std::nullopt;
}

} // namespace

// Works only for a person's seat: at() throws for a number out of range, and for a bot, which has
// no entry in m_people. A command that does not throw answers with the state it has left behind.
Value HostedMatch::Control(const std::string& a_command, uint8_t a_player, const Value& a_arguments)
{
    const Seat& seat = m_setup.seats.at(a_player);
    Person& person = m_people.at(seat.guid);
    // Called only by the commands that need a running battle, so the others also work in the lobby
    // or after the end.
    const auto battle = [this]() -> Battle& {
        if (!m_battle || !m_battle->IsRunning())
            throw std::invalid_argument("The battle is not in progress");
        return *m_battle;
    };

    // Lies in wait until the next cts_SpawnCard, which uses it up.
    if (a_command == "rejectNextSpawn") {
        person.nextSpawnError = Argument(a_arguments, "error", EErrorID::InsideObstacle);
    } else if (a_command == "ignoreNextSpawn") {
        person.ignoresNextSpawn = true;
    } else if (a_command == "cutLink") {
        for (Viewer& viewer : m_viewers) {
            if (viewer.guid == seat.guid && viewer.kind == ETokenKind::Player) {
                viewer.gate.Cut();
                // Set at once, without waiting for the gate to report that the client left, so the
                // next Poll already counts the player as absent.
                viewer.stage = Viewer::EStage::Absent;
            }
        }
    } else if (a_command == "fatalError") {
        Abort();
    } else if (a_command == "setIncome") {
        battle().SetIncome(a_player, Argument(a_arguments, "income", 10),
                           Argument<std::optional<float>>(a_arguments, "factor", {}));
    } else if (a_command == "finish") {
        battle().End(WinnerFor(Argument<std::string>(a_arguments, "outcome", "win"), seat.team));
    } else if (a_command == "overtime") {
        battle().StartOvertime();
    } else if (a_command == "closeZones") {
        battle().CloseZones(seat.team);
    } else if (a_command == "autoplay") {
        battle().LetBotPlay(a_player, Argument(a_arguments, "difficulty", 4));
    } else if (a_command == "spawn") {
        const CardType& card = m_data.GetCard(Argument<std::string>(a_arguments, "card", "Deputy"));
        const uint8_t team = Argument(a_arguments, "enemy", false) ? OpponentOf(seat.team) : seat.team;
        // The default x is mirrored with the team's forward direction, so each team's troops
        // appear on their own side.
        const Vec2 position(Argument(a_arguments, "x", -4 * ForwardOf(team)), Argument(a_arguments, "y", 5.0f));
        // Checked once for the whole count, so a bad place conjures nothing at all.
        if (!battle().Field().Ground().Bounds().Contains(position))
            throw std::invalid_argument("That place is off the field");
        // A count of 0 or less conjures nothing and is no error.
        for (int i = std::min(Argument(a_arguments, "count", 1), kLargestConjuring); i > 0; --i)
            battle().Conjure(card, team, position);
    } else if (a_command != "state") {
        throw std::invalid_argument("There is no command game." + a_command);
    }
    return StateFor(a_player);
}

Value HostedMatch::StateFor(uint8_t a_player) const
{
    const Person& person = m_people.at(m_setup.seats[a_player].guid);
    Value state =
        Value::MakeObject({{"phase", EnumName(m_phase)},
                           {"connections", person.connections},
                           {"spawnRequests", person.spawnRequests},
                           {"spawnsAccepted", person.spawnsAccepted},
                           {"lastSpawn", Value::MakeObject({{"x", person.lastSpawn.x}, {"y", person.lastSpawn.y}})},
                           {"resumes", person.resumes},
                           {"pings", person.mapPings}});
    std::vector<Value> bots;
    // Lists the seats that are set up as bots. One that a bot plays after a forfeit, or through
    // autoplay, is not among them, for only the battle knows of that.
    for (const Seat& seat : m_setup.seats) {
        if (seat.botDifficulty)
            bots.emplace_back(*seat.botDifficulty);
    }
    state.Set("botDifficulties", Value::MakeArray(std::move(bots)));
    // IssueToken leaves a player one token at most, so there is one port, or no entry before a
    // token is issued.
    for (const Viewer& viewer : m_viewers) {
        if (viewer.guid == m_setup.seats[a_player].guid && viewer.kind == ETokenKind::Player)
            state.Set("port", viewer.gate.LocalPort());
    }
    // These entries are missing while the seats are open, and again after an abort has destroyed
    // the battle.
    if (m_battle) {
        state.Set("income", static_cast<int>(m_battle->CommanderOf(a_player).income));
        state.Set("entities", m_battle->Field().All().size());
        state.Set("scores", Value::MakeArray({m_battle->ScoreOf(0), m_battle->ScoreOf(1)}));
    }
    return state;
}

} // namespace cb::server
