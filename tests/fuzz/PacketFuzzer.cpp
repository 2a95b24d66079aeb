// Datagrams from a game server, as they come out of the cipher, through the packet manager into the handlers of a
// running match. The input is a series of datagrams, each after its two-byte length; an empty one lets a
// tenth of a second pass instead, so that what is held for a later tick comes due, up to the farthest tick.
#include "gamelink/PacketManager.h"
#include "match/GameMode.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzedGame.h"
#include "tests/match/flow/MatchTest.h"

namespace cb {
namespace {

class FuzzedMatch final : public MatchTest {
public:
    static FuzzedMatch& Get()
    {
        static FuzzedMatch* const match = EndingWithTheProcess(new FuzzedMatch);
        return *match;
    }

    void Play(FuzzInput a_input)
    {
        // Entering a match takes longer than most inputs, so one match serves many. Each starts with nothing held
        // back by the last, and a new match follows one that has ended, and every few hundred inputs.
        if (!GameMode::Current() || ++m_inputs % kInputsPerMatch == 0) {
            GameMode::Leave(GameMode::EExitReason::Quit);
            EnterMatch();
            Begin();
        }
        int waits = 0;
        while (!a_input.Empty()) {
            const std::span<const uint8_t> datagram = a_input.Sized();
            if (datagram.empty()) {
                if (++waits <= kMaxWaits)
                    Step(6);
            } else {
                core().packetManager->ReceivePacketData(datagram);
            }
        }
        Step(3);
        core().packetManager->ClearAllDelayedActions();
        TakeExceptions();
    }

private:
    static constexpr int kMaxWaits = 64; // 6.4 s, past the 128 ticks that a message may lie ahead
    static constexpr int kInputsPerMatch = 256;

    FuzzedMatch() { Begin(); }
    void TestBody() override {}

    int m_inputs = 0;
};

} // namespace
} // namespace cb

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size)
{
    cb::FuzzedMatch::Get().Play({a_data, a_size});
    return 0;
}
