// Texts from the notifier, handed to the WebSocket manager as its socket hands them. The first byte names the type of
// a message whose record is the rest; past the known types, the rest is the whole text, envelope and all.
#include "engine/base/Json.h"
#include "online/notifier/WebSocketManager.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzedGame.h"

#include <iterator>

namespace cb {
namespace {

// The first byte of an input is an index into this table: 0 gives CLAN_CHAT, 26 gives PING, and 29
// to 255 fall past the end. A type put in the middle shifts those after it and so changes what
// saved inputs mean; even one added at the end takes 29 from the raw texts.
constexpr const char* kTypes[] = {"CLAN_CHAT",
                                  "CLAN_JOIN",
                                  "CLAN_KICKED",
                                  "CLAN_LEADER_UPDATE",
                                  "CLAN_LEAVE",
                                  "CLAN_ROLE_UPDATE",
                                  "GROUP_DATA_UPDATE",
                                  "GROUP_DELETE",
                                  "GROUP_INVITATION",
                                  "GROUP_INVITATION_CANCELLED",
                                  "GROUP_KICKED",
                                  "GROUP_MATCHMAKING_STARTED",
                                  "GROUP_OWNER_UPDATE",
                                  "GROUP_UPDATE",
                                  "LEAGUE_UPDATE",
                                  "MAINTENANCE_IN",
                                  "MAINTENANCE_STARTED",
                                  "MATCHMAKING_CANCELLED",
                                  "MATCHMAKING_COMPLETED",
                                  "MATCHMAKING_CONFIRM",
                                  "MATCHMAKING_FAILED",
                                  "MATCHMAKING_UPDATE",
                                  "NEW_PENDING_GAINS",
                                  "PLAYER_MATCHMAKING_STARTED",
                                  "PLAYER_OFFLINE",
                                  "PLAYER_ONLINE",
                                  "PING",
                                  "TOKEN_ERROR",
                                  "SERVER_ERROR"};

// The record is a string inside the envelope and not a nested object, so broken JSON in the record
// need not break the envelope around it.
struct Envelope {
    std::string type;
    std::string data;

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("data", data);
    }
};

} // namespace
} // namespace cb

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size)
{
    using namespace cb;
    FuzzedGame& game = FuzzedGame::Get();
    FuzzInput input(a_data, a_size);
    // An empty input yields 0 here, and so a CLAN_CHAT message with an empty record.
    const uint8_t type = input.Byte();
    const std::string_view rest = FuzzInput::Text(input.Rest());
    // The first byte is spent in both cases: 200 before "{}" sends the bare text {}, while 26
    // before it sends a PING whose data is {}.
    const std::string text =
        type < std::size(kTypes) ? ToJson(Envelope{kTypes[type], std::string(rest)}) : std::string(rest);

    Guarded("fuzzed notifier",
            [&] { game.core().webSocketManager->ParseReceivedMessage(WebSocketManager::kNotifier, text); });
    // The game runs on for two steps with whatever the message changed, before EndInput makes it
    // quit.
    game.Step(2);
    game.EndInput();
    return 0;
}
