#include "match/states/EndGameState.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "core/modes/AbstractMode.h"
#include "core/startup/LoadingPanel.h"

namespace cb {

void EndGameState::Enter()
{
    AbstractState::Enter();
    const Core& core = Core::Instance();
    // A match without a lobby may be over by the time this client gets in.
    core.loadingPanel->Hide();
    core.audioManager->SnapshotTransitionTo("endGameFx", 0.5f);
}

void EndGameState::RegisterEvents()
{
    Core::Instance().eventManager->RegisterEvent("GoToSpectator", *this, &EndGameState::GoToSpectator);
}

void EndGameState::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

void EndGameState::GoToSpectator()
{
    CurrentMode()->ChangeState("GameState");
}

} // namespace cb
