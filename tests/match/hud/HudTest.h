// A fixture for the HUD's parts: the game with every manager, no network, and a few cards.
#pragma once

#include "app/Managers.h"
#include "core/Root.h"
#include "core/content/AssetLoader.h"
#include "engine/scene/NodeTemplate.h"
#include "playerdata/cards/CardManager.h"
#include "tests/support/GameTest.h"

namespace cb {

class HudTest : public GameTest {
protected:
    void SetUp() override
    {
        StartOffline(AddManagers);
        core().cardManager->SetCards(
            {MakeCard("Deputy", 3, ERarity::Common), MakeCard("Colossus", 7, ERarity::Legendary)});
    }

    // A copy of a template of the content, among the panels.
    template <class T>
    static T& Show(std::string_view a_template)
    {
        return core().assetLoader->GetAsset<NodeTemplate>(a_template)->Instantiate<T>(&NodeAt("Panels"));
    }

    static std::shared_ptr<Card> CardNamed(const std::string& a_name)
    {
        return core().cardManager->GetCardByName(a_name);
    }

private:
    static CardData MakeCard(const std::string& a_name, uint8_t a_cost, ERarity a_rarity)
    {
        return {.name = a_name,
                .label = a_name,
                .rarity = a_rarity,
                .incomeCost = a_cost,
                .cooldown = 4000,
                .ghostVisual = "Ghost_" + a_name,
                .ghostRadius = 0.5f,
                .spawnCount = 1,
                .cardVisual = "Art_" + a_name,
                .upgradeData = {{.cardPiecesCost = 4}, {.cardPiecesCost = 10}}};
    }
};

} // namespace cb
