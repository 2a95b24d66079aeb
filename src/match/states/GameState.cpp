/*
 * Turns gestures and game events into what a running match shows: the normal view or the strategic
 * map, the controls, and the popup over a tapped entity. DisplayStratMap is the one place that
 * changes the view flag, and it ends in RefreshControls, which works out the controls afresh from
 * the current flags. A tap on an interactive entity opens the popup and keeps watch on that entity
 * until the choice is validated or cancelled. Enter has to fetch the HUD panel first, since nearly
 * every other step uses it.
 */
#include "match/states/GameState.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "core/input/InputManager.h"
#include "core/panels/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeQueries.h"
#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "gamelink/PacketManager.h"
#include "gamelink/protocol/ClientMessages.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/hand/GameCard.h"
#include "match/hud/hand/HandHUD.h"
#include "match/players/PlayerManager.h"
#include "match/world/camera/CameraManager.h"
#include "match/world/entities/EntityManager.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {

namespace {

// Only what lies under the point itself: a tap beside an entity leaves it alone.
Entity* FindInteractiveEntity(Vec2 a_point)
{
    for (const Collider* collider : FindOverlaps(Shape::Circle(a_point, 0), ~0u)) {
        // The collider may sit on a child node, so the entity is sought upwards. Colliders without
        // an interactive entity are passed over and do not block one that overlaps the same point.
        // Among several, the first in the query's order wins.
        Entity* entity = collider->GetNode().GetInParents<Entity>();
        if (entity && HasAll(entity->Flags(), EEntityMask::Interactive))
            return entity;
    }
    return nullptr;
}

} // namespace

void GameState::Describe(Type<GameState>& a_type)
{
    a_type.Base<AbstractState>();
    a_type.Field("cameraMgr", &GameState::cameraMgr);
}

void GameState::Enter()
{
    AbstractState::Enter();
    m_hudPanel = Core::Instance().uiManager->GetPanel<HUDPanel>("HUDPanel");
    // The flag may still be set from an earlier stay in this state. This also brings the controls
    // up to date, and needs m_hudPanel to be set.
    DisplayStratMap(false);
}

void GameState::Manage()
{
    if (!m_displayMapStrat)
        Core::Instance().terrainManager->ManageVisibilityGrid();
}

void GameState::Exit()
{
    // A card in hand and an open popup must not outlast the state.
    DraggableObject::CancelSelectedObject();
    OnEntityClickedCancel();
    AbstractState::Exit();
    Core::Instance().audioManager->SnapshotTransitionTo("unpaused", 0);
}

// The link is closed meanwhile, and the server sends the world again when it is back.
void GameState::ApplicationPause(bool a_pause)
{
    if (a_pause)
        Entities().ReleaseAllEntity();
}

void GameState::RegisterEvents()
{
    EventManager& events = *Core::Instance().eventManager;
    events.RegisterEvent("OnMapStratButton", *this, &GameState::OnMapStratButton);
    events.RegisterEvent("OnEntityClickedValidate", *this, &GameState::OnEntityClickedValidate);
    events.RegisterEvent("OnPlayerOptionReceive", *this, &GameState::OnPlayerOptionReceive);
    // Nothing is read from these two events: RefreshControls looks up the cinematic and spectator
    // flags itself.
    events.RegisterEvent("OnCinematicUpdated", *this, &GameState::RefreshControls);
    events.RegisterEvent("OnSelfPlayerUpdate", *this, &GameState::RefreshControls);

    InputManager& input = *Core::Instance().inputManager;
    input.OnPointerUpAction.Connect(*this, &GameState::OnPointerUp);
    // The popup is placed on the screen once, when the entity is selected, so it would no longer
    // sit over the entity after the view has moved.
    input.OnDragAction.Connect(*this, &GameState::OnEntityClickedCancel);
    input.OnBeginPinchAction.Connect(*this, &GameState::OnPinch);
}

void GameState::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);

    // The input signals are connected apart from the event manager, so each needs its own
    // disconnection.
    InputManager& input = *Core::Instance().inputManager;
    input.OnPointerUpAction.Disconnect(*this);
    input.OnDragAction.Disconnect(*this);
    input.OnBeginPinchAction.Disconnect(*this);
}

void GameState::RefreshControls()
{
    const Core& core = Core::Instance();
    // Either sign of a spectator is enough. The controls need all the conditions below at once, so
    // closing the map during a cinematic leaves them hidden.
    const bool isWatching = m_hasSpectatorOption || core.playerManager->isSpectator;
    const bool canPlay = !isWatching && !m_displayMapStrat && !core.tempStorage->isInCinematic;
    m_hudPanel->DisplayParts(canPlay, canPlay, canPlay);
}

void GameState::OnPlayerOptionReceive(const EventArgs& a_args)
{
    // The argument is a set of bits and replaces the earlier answer: one without the Spectator bit
    // gives the controls back.
    m_hasSpectatorOption = HasAll(static_cast<EPlayerOption>(a_args.intArg), EPlayerOption::Spectator);
    RefreshControls();
}

void GameState::DisplayStratMap(bool a_value)
{
    m_displayMapStrat = a_value;
    // Changing the view in either direction drops the card selection, and with it the areas that
    // were shown for it.
    Core::Instance().terrainManager->DisplayUsableActionAreas(ESpawnFlag::None);
    cameraMgr->DisplayStratMap(a_value);
    m_hudPanel->handHUD->UnselectAllCards();
    RefreshControls();
}

void GameState::OnMapStratButton()
{
    DisplayStratMap(!m_displayMapStrat);
    // The flag has just been flipped, so this runs on opening. Closing with the button then
    // returns to the place the player left.
    if (m_displayMapStrat)
        cameraMgr->SetTarget(cameraMgr->PrecisePosition());
}

void GameState::OnPointerUp(const PointerEvent& a_event)
{
    // Letting go of a card or ending a drag is not a tap.
    if (DraggableObject::AnyCardSelected() || a_event.isDragging)
        return;

    if (m_displayMapStrat) {
        // Closing the map puts the camera on its target, so the view lands on the tapped point at once.
        cameraMgr->SetTarget(cameraMgr->stratMapCamera->ScreenToWorld(a_event.position));
        // Level 0 is the opposite end from the widest zoom. Target and zoom are both set before
        // the map closes.
        cameraMgr->ForceZoomLevel(0);
        DisplayStratMap(false);
        return;
    }

    Entity* entity = FindInteractiveEntity(cameraMgr->mainCamera->ScreenToWorld(a_event.position));
    if (entity && !Core::Instance().playerManager->isSpectator)
        OnEntityClickedSelected(*entity);
    cameraMgr->StopInertia();
}

// A positive value zooms in. The strategic map is one step beyond the widest zoom.
void GameState::OnPinch(float a_value)
{
    // With four zoom sizes the levels run from 0 to 3, and 3 is the widest. Pinching out at level
    // 2 still goes to the camera; at level 3 it opens the map.
    const bool isAtWidest = cameraMgr->ZoomLevel() + 1 >= std::ssize(cameraMgr->zoomSizes);
    // While a card is selected a pinch only zooms, because switching the view would unselect the
    // card.
    if (!GameCard::AnyCardSelected()) {
        if (m_displayMapStrat) {
            if (a_value > 0)
                DisplayStratMap(false);
            return;
        }
        if (a_value < 0 && isAtWidest) {
            DisplayStratMap(true);
            return;
        }
    }
    cameraMgr->OnPinch(a_value);
}

void GameState::OnEntityClickedSelected(Entity& a_selectedEntity)
{
    m_clickedEntity.Watch(&a_selectedEntity, {*this, &GameState::OnEntityClickedCancel});
    m_hudPanel->attackPopup->SetActive(true);
    m_hudPanel->attackPopup->SetWorldPosition(cameraMgr->mainCamera->WorldToScreen(a_selectedEntity.WorldPosition()));
}

void GameState::OnEntityClickedValidate()
{
    // The entity may be gone by the time the player answers; then nothing is sent and the popup
    // just closes. The cancel comes last because it clears the watch that is read here.
    if (const Entity* entity = m_clickedEntity.Get())
        Core::Instance().packetManager->SendClientToServerInfo(EServerType::Game,
                                                               cts_ClickEntity{.entityId = entity->Id()});
    OnEntityClickedCancel();
}

// Also runs on drags and on leaving the state, often with nothing selected, so it must stay
// harmless when repeated.
void GameState::OnEntityClickedCancel()
{
    m_hudPanel->attackPopup->SetActive(false);
    m_clickedEntity.Clear();
}

} // namespace cb
