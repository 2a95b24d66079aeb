// The home screen's row of chest slots. An opened chest's slot moves to the end, where the next chest is put.
#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "playerdata/records/ChestRecords.h"
#include "playerdata/views/CollectionViews.h"

namespace cb {

class AnchoredRect;
class SlottableChest;

class SlottableChestGroup : public Component, public ChestRowView {
public:
    static void Describe(Type<SlottableChestGroup>& a_type);

    void SetData(const RetrieveSlottableChests_ResponseJson& a_chests) override;
    void ClaimSlottableChestUnlock(const ClaimSlottableChestUnlock_ReponseJson& a_answer, int a_slot) override;
    // The row changes only once the chest's reveal has closed.
    void ClaimChest(const SlottableChestRecord& a_nextChest, int a_slot) override;

    std::vector<Ref<SlottableChest>> slottableChests; // In the order of the row.
    Ref<AnchoredRect> starsAnchor;                    // Where stars fly from.
    float finalPos = 0;
    float doMoveDuration = 0.5f;
    float chestScaleDuration = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
    Task RefreshTimerRoutine();
    void RefreshChest(const SlottableChestRecord& a_chest, int a_index);
    void ChestsAreDisplay();
    void UnlockChest();
    void SetChestsOrder();
    void ScaleDownComplete();
    void SwapChests();
    void ScaleUpComplete();
    void SetChestsBtnInteractable(bool a_isInteractable);

    int32_t m_minutesPerVeskCost = 0;
    SlottableChestRecord m_nextSlottableChest;
    Ref<SlottableChest> m_slottableChestAnimated; // From its claim until it has scaled back in.
    Tween m_reorder;
};

} // namespace cb
