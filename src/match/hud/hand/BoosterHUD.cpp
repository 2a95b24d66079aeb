/*
 * Sizes the column to the list of names, then starts a booster in each slot whose name cardManager
 * knows and hides the others.
 */
#include "match/hud/hand/BoosterHUD.h"

#include "core/Core.h"
#include "match/hud/hand/BoosterCard.h"
#include "playerdata/cards/CardManager.h"

namespace cb {

void BoosterHUD::SetBoosters(const std::vector<std::string>& a_names)
{
    // Comes first, because CardCount() bounds the loop that indexes a_names.
    SetCardCount(static_cast<int>(a_names.size()));
    for (int slot = 0; slot < CardCount(); ++slot) {
        BoosterCard& card = *GetCard<BoosterCard>(slot);
        if (auto booster = Core::Instance().cardManager->GetIngameBoosterData(a_names[slot]))
            card.Init(slot, std::move(booster));
        else
            card.SetActive(false);
    }
}

} // namespace cb
