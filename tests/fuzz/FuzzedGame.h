// The real game for a fuzzer: headless, on a hand-turned clock and the packed content, with every manager. It starts
// on first use and serves every input of the run; after each, it is brought back to the menus.
#pragma once

#include "tests/support/GameTest.h"

#include <cstdlib>

namespace cb {

// The run ends at exit, while the game's threads still run, and after statics that the game's teardown would use are
// gone: so the game is never torn down, and the process ends at once, before the statics that the threads use.
template <class Game>
Game* EndingWithTheProcess(Game* a_game)
{
    std::atexit([] { std::_Exit(0); });
    return a_game;
}

class FuzzedGame final : public GameTest {
public:
    static FuzzedGame& Get();

    using GameTest::core;
    using GameTest::Step;

    // Leaves a match that the input began, and forgets the exceptions that its handlers reported.
    void EndInput();

private:
    FuzzedGame();
    void TestBody() override {}
};

} // namespace cb
