/*
 * Fills the row of chest slots from the server's answer, slides it into place and then lets the
 * slots fly in their stars. A claimed chest goes through a chain of steps: ClaimChest remembers
 * the slot and its next chest, the SlottableChestSetOrder event shrinks the slot, SwapChests moves
 * it back in the row, and ScaleUpComplete ends the chain. The slot vector, the slots' ids and the
 * stored star counts go by place in the row, so they have to change together.
 */
#include "screens/collection/chests/SlottableChestGroup.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Button.h"
#include "playerdata/TempStorage.h"
#include "screens/collection/chests/SlottableChest.h"

namespace cb {

using EState = SlottableChest::EState;

void SlottableChestGroup::Describe(Type<SlottableChestGroup>& a_type)
{
    a_type.Required("slottableChests", &SlottableChestGroup::slottableChests);
    a_type.Field("starsAnchor", &SlottableChestGroup::starsAnchor);
    a_type.Field("finalPos", &SlottableChestGroup::finalPos);
    a_type.Field("doMoveDuration", &SlottableChestGroup::doMoveDuration);
    a_type.Field("chestScaleDuration", &SlottableChestGroup::chestScaleDuration);
}

void SlottableChestGroup::OnEnable()
{
    Core::Instance().eventManager->RegisterEvent("SlottableChestSetOrder", *this, &SlottableChestGroup::SetChestsOrder);
    StartTask(RefreshTimerRoutine());
}

void SlottableChestGroup::OnDisable()
{
    // The event manager can be gone by the time the row is disabled, hence the test.
    if (EventManager* events = Core::Instance().eventManager)
        events->UnregisterAll(*this);
    StopTasks();
}

void SlottableChestGroup::SetData(const RetrieveSlottableChests_ResponseJson& a_chests)
{
    // The list is in the server's new order already, so a move that is still to come would repeat it.
    ScaleUpComplete();
    Core::Instance().tempStorage->oldStarCounts.resize(slottableChests.size());
    m_minutesPerVeskCost = a_chests.minutesPerViverCost;
    // Chests beyond the number of slots are ignored, and slots beyond the number of chests are
    // left as they are.
    for (size_t index = 0; index < std::min(a_chests.chests.size(), slottableChests.size()); ++index)
        RefreshChest(a_chests.chests[index], static_cast<int>(index));

    AnchoredRect& row = AnchoredRect::Of(GetNode());
    // A slide that is still running would fight the new one over the same field.
    KillTweens(row);
    TweenField(row, "y", finalPos, doMoveDuration).OnComplete(*this, &SlottableChestGroup::ChestsAreDisplay);
}

void SlottableChestGroup::RefreshChest(const SlottableChestRecord& a_chest, int a_index)
{
    SlottableChest& slot = *slottableChests.at(static_cast<size_t>(a_index));
    slot.SetActive(true);
    slot.SetData(a_chest, a_index, m_minutesPerVeskCost);
}

Task SlottableChestGroup::RefreshTimerRoutine()
{
    for (;;) {
        for (SlottableChest* slot : slottableChests)
            if (slot->state == EState::unlocking)
                slot->RefreshTimer();
        co_await WaitRealSeconds(1);
    }
}

void SlottableChestGroup::ChestsAreDisplay()
{
    for (SlottableChest* slot : slottableChests)
        if (slot->IsRunning() && (slot->state == EState::pending || slot->state == EState::unlockable))
            slot->SetStarBurst(starsAnchor);
}

void SlottableChestGroup::ClaimSlottableChestUnlock(const ClaimSlottableChestUnlock_ReponseJson& a_answer, int a_slot)
{
    const Ref<SlottableChest>* slot = ItemAt(slottableChests, a_slot);
    if (!slot)
        return;
    (*slot)->InitTimer(a_answer.unlockedIn);
    (*slot)->SetActiveFx(true);
    UnlockChest();
}

// Only one chest unlocks at a time.
void SlottableChestGroup::UnlockChest()
{
    // Slots in other states are left alone. ScaleDownComplete makes the locked ones unlockable
    // again once no chest is unlocking.
    for (SlottableChest* slot : slottableChests) {
        if (slot->state == EState::unlockable) {
            slot->state = EState::locked;
            slot->Refresh();
        }
    }
}

void SlottableChestGroup::ClaimChest(const SlottableChestRecord& a_nextChest, int a_slot)
{
    if (const Ref<SlottableChest>* slot = ItemAt(slottableChests, a_slot)) {
        m_slottableChestAnimated = *slot;
        m_nextSlottableChest = a_nextChest;
    }
}

void SlottableChestGroup::SetChestsOrder()
{
    // Without a claim there is nothing to move, and a repeated event must not restart a move under
    // way.
    if (!m_slottableChestAnimated || m_reorder.IsActive())
        return;
    SetChestsBtnInteractable(false);
    m_reorder = TweenScale(*m_slottableChestAnimated->animRoot, 0, chestScaleDuration)
                    .Ease(EEase::InBack)
                    .OnComplete(*this, &SlottableChestGroup::ScaleDownComplete);
}

void SlottableChestGroup::ScaleDownComplete()
{
    // The swap comes first because it gives the claimed slot its next chest, whose state then
    // counts in the test below.
    SwapChests();
    const auto isUnlocking = [](const SlottableChest* a_slot) { return a_slot->state == EState::unlocking; };
    if (std::ranges::any_of(slottableChests, isUnlocking))
        return;
    for (SlottableChest* slot : slottableChests)
        if (slot->state == EState::locked)
            slot->MakeUnlockable();
}

void SlottableChestGroup::SwapChests()
{
    SlottableChest& claimed = *m_slottableChestAnimated;
    std::vector<uint32_t>& starsShown = Core::Instance().tempStorage->oldStarCounts;
    // Slots that the server has never filled stay behind the others.
    auto place = static_cast<size_t>(claimed.id);
    // Claiming B in the row A B C D gives A C B D, then A C D B. C and D take ids 1 and 2, and
    // each star count travels with its slot.
    for (; place + 1 < slottableChests.size() && slottableChests[place + 1]->GetNode().IsActive(); ++place) {
        std::swap(slottableChests[place], slottableChests[place + 1]);
        std::swap(starsShown.at(place), starsShown.at(place + 1));
        slottableChests[place]->id = static_cast<int>(place);
    }
    claimed.GetNode().SetSiblingIndex(static_cast<int>(place));
    // The new chest is put in while the slot is scaled to nothing, so the change is not seen.
    RefreshChest(m_nextSlottableChest, static_cast<int>(place));
    m_reorder = TweenScale(*claimed.animRoot, 1, chestScaleDuration)
                    .Ease(EEase::OutBack)
                    .OnComplete(*this, &SlottableChestGroup::ScaleUpComplete);
}

// Ends a move normally, and also cuts one short for SetData. Killing the tween can leave the slot
// half scaled, so the scale is set outright. Clearing the claimed slot makes a further call
// harmless and a late order event do nothing.
void SlottableChestGroup::ScaleUpComplete()
{
    m_reorder.Kill();
    if (SlottableChest* claimed = std::exchange(m_slottableChestAnimated, nullptr)) {
        claimed->animRoot->SetUniformScale(1);
        SetChestsBtnInteractable(true);
    }
}

void SlottableChestGroup::SetChestsBtnInteractable(bool a_isInteractable)
{
    for (SlottableChest* slot : slottableChests)
        slot->button->SetInteractable(a_isInteractable);
}

} // namespace cb
