/*
 * Leaves the lobby as soon as a match update brings a state that belongs to another screen.
 */
#include "match/states/StartGameState.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "match/GameMode.h"

namespace cb {

void StartGameState::RegisterEvents()
{
    Core::Instance().eventManager->RegisterEvent("MatchUpdate", *this, &StartGameState::OnMatchUpdate);
}

void StartGameState::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

void StartGameState::OnMatchUpdate(const EventArgs& a_args)
{
    GameMode& mode = Require(GameMode::Current());
    const auto state = static_cast<EMatchState>(a_args.intArg);
    // A match can finish without this client having seen it run. Any state not named here changes
    // nothing, and the lobby waits for the next update.
    if (state == EMatchState::Finished)
        mode.GoToEndGameState();
    else if (state == EMatchState::InProgress || state == EMatchState::Cinematic)
        mode.ChangeState("GameState");
}

} // namespace cb
