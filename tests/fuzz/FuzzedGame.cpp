/*
 * Starts one offline game on first use, ready once its entities have loaded, and brings it back
 * between inputs: a step, a quit from the mode, then a wait until the change of mode is over.
 */
#include "tests/fuzz/FuzzedGame.h"

#include "app/Managers.h"
#include "core/content/AssetRepository.h"
#include "core/modes/ModeManager.h"
#include "match/GameMode.h"

namespace cb {

FuzzedGame& FuzzedGame::Get()
{
    static FuzzedGame* const game = EndingWithTheProcess(new FuzzedGame);
    return *game;
}

FuzzedGame::FuzzedGame()
{
    StartOffline(AddManagers);
    if (!StepUntil([] { return core().assetRepository->entitiesLoaded; }))
        throw std::runtime_error("the entities did not load");
}

void FuzzedGame::EndInput()
{
    Step();
    GameMode::Leave(GameMode::EExitReason::Quit);
    if (!StepUntil([] { return !core().modeManager->IsChanging(); }))
        throw std::runtime_error("the game is stuck between two modes");
    // Comes last, so that exceptions reported while leaving are dropped too.
    TakeExceptions();
}

} // namespace cb
