/*
 * Carries a card from selection to spawn request. Selecting it spawns a ghost as preview and shows
 * the usable areas, dragging moves the ghost, and dropping it on the map checks the spot and hands
 * a request to the derived class through SpawnCard. The ghost belongs to the card until a request
 * is accepted; after that the card lets go of it. Refill and Unfold handle the other path, in
 * which a slot gets new content and becomes playable once its animation ends.
 */
#include "match/hud/hand/GenericCard.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/popups/MessageManager.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "match/hud/HUDPanel.h"
#include "match/hud/Mirroring.h"
#include "match/hud/hand/GenericCardHUD.h"
#include "match/hud/placement/Ghost.h"
#include "match/world/terrain/TerrainManager.h"

namespace cb {
namespace {

// Also when the reference is stale: it is then empty, and the pool's next user of that entity is left alone.
void Release(Ref<Ghost>& a_ghost)
{
    if (Ghost* ghost = std::exchange(a_ghost, nullptr))
        ghost->Release(true);
}

void ShowAreas(ESpawnFlag a_flag)
{
    if (TerrainManager* terrain = Core::Instance().terrainManager)
        terrain->DisplayUsableActionAreas(a_flag);
}

} // namespace

void GenericCard::Describe(Type<GenericCard>& a_type)
{
    a_type.Field("draggableObject", &GenericCard::draggableObject);
    a_type.Field("objsToMirror", &GenericCard::objsToMirror);
}

void GenericCard::OnDestroy()
{
    m_setCardRoutine.Stop();
}

HUDPanel& GenericCard::Hud() const
{
    return Require(GetNode().GetInParents<HUDPanel>());
}

GenericCardHUD& GenericCard::Column() const
{
    return Require(GetNode().GetInParents<GenericCardHUD>());
}

void GenericCard::MirrorObjects(bool a_isMirrored)
{
    MirrorNodes(objsToMirror, a_isMirrored);
}

void GenericCard::Refill(int a_slotID, Task a_routine)
{
    slotID = a_slotID;
    // Slots are refilled many times over a card's life, so the handlers are connected on the first
    // call only; otherwise each signal would run them several times.
    RegisterEvents();
    m_setCardRoutine.Stop();
    m_isPlayable = false;
    // The fold and the draggable object both scale the same rectangle, so the latter is held off
    // until Unfold ends. Tweens left from an interrupted routine are killed for the same reason.
    draggableObject->canAnimate = false;
    KillTweens(draggableObject->cardRtrsf->GetNode());
    // Owned by the node: a component's task would end when the HUD is hidden.
    m_setCardRoutine = cb::StartTask(GetNode(), std::move(a_routine));
}

Task GenericCard::Unfold()
{
    // Brings the card's look up to date before it unfolds. The second call, after m_isPlayable is
    // set, lets the card become active without waiting for the next update.
    Manage();
    TweenScale(draggableObject->cardRtrsf->GetNode(), 1, kFoldSeconds);
    co_await WaitSeconds(kFoldSeconds);
    draggableObject->canAnimate = true;
    m_isPlayable = true;
    Manage();
}

void GenericCard::RegisterEvents()
{
    if (std::exchange(m_eventRegistred, true))
        return;
    draggableObject->OnStateRefreshed.Connect(*this, &GenericCard::OnObjectStateSelected);
    draggableObject->OnCardSelected.Connect(*this, &GenericCard::OnCardSelected);
    draggableObject->OnCardUnselected.Connect(*this, &GenericCard::OnCardUnselected);
    draggableObject->OnLongPointerClicked.Connect(*this, &GenericCard::OnLongPointerClicked);
    draggableObject->OnCardDrag.Connect(*this, &GenericCard::OnCardDrag);
    draggableObject->OnCardPlaced.Connect(*this, &GenericCard::OnCardPlaced);
}

void GenericCard::OnCardSelected()
{
    if (DraggableObject::PlaysSelectionSound())
        PlayUiSound(GetSounds().select);
    // A ghost can be left from an earlier selection, since unselecting does not release it.
    Release(m_ghost);
    const Preview preview = GetPreview();
    m_ghost = Ghost::Spawn(preview.visual);
    if (m_ghost) {
        // Without a flag from the card, the ghost keeps its own, and the areas shown below follow
        // whichever holds.
        m_ghost->spawnFlag = preview.spawnFlag.value_or(m_ghost->spawnFlag);
        m_ghost->SetRadius(preview.radius);
        m_ghost->SetMultiGhostCount(preview.count);
        m_ghost->SetActive(false);
        ShowAreas(m_ghost->spawnFlag);
    }
    Column().CardSelected();
}

void GenericCard::OnCardUnselected()
{
    Column().CardUnselected();
    ShowAreas(ESpawnFlag::None);
}

void GenericCard::OnCardDrag(bool a_isOverMap, Vec2 a_pointer)
{
    if (!m_ghost)
        return;
    m_ghost->SetActive(a_isOverMap);
    if (a_isOverMap)
        m_ghost->FollowPointer(a_pointer);
}

void GenericCard::OnCardPlaced(bool a_isOverMap, Vec2 a_pointer)
{
    if (!a_isOverMap) {
        Release(m_ghost);
        return;
    }
    // Moves the ghost to the drop point before its place is checked, even if no drag came just
    // before.
    OnCardDrag(true, a_pointer);
    const bool isAccepted = CheckGhostSpawn();
    PlayUiSound(isAccepted ? "CardUp" : GetSounds().refuse);
    // Done for a refused drop as well, so that the selection below is a new one and replaces the
    // ghost.
    UnselectCard();
    if (!isAccepted) {
        // The card stays in hand with a fresh preview, for another try.
        const DraggableObject::QuietSelection quiet;
        SelectCard();
    }
}

bool GenericCard::CheckGhostSpawn()
{
    if (!m_ghost || !m_ghost->canSpawnHere) {
        Warn("KEY_WARNING_FORBIDDEN_ACTION_SPAWN", 2);
        return false;
    }
    // The request shares the ghost, and m_ghost keeps it too until SpawnCard accepts. On a refusal
    // it therefore stays with the card, to be released at the next selection.
    SpawnRequestData request{.ghost = m_ghost};
    request.packet.cardSlotId = static_cast<uint8_t>(slotID);
    request.packet.positions = m_ghost->GetSpawnPos();
    request.packet.spawnDestination = m_ghost->targetPos;
    if (!SpawnCard(std::move(request)))
        return false;
    // Emptying m_ghost keeps the next selection from releasing a ghost that now belongs to the
    // request.
    std::exchange(m_ghost, nullptr)->Place();
    return true;
}

void GenericCard::OnCardSpawn(bool a_success)
{
    // The player may have picked the card up again while the request was out.
    if (!draggableObject->IsSelected())
        draggableObject->SetState(a_success ? EDraggableCardState::Confirmed : EDraggableCardState::Default);
}

void GenericCard::Warn(std::string_view a_key, float a_seconds)
{
    Core::Instance().messageManager->DisplayMessage(Loc(a_key), a_seconds, MessageManager::EMessageStyle::Normal);
}

} // namespace cb
