// One level on the experience road: its number, the cards that it unlocks, and the rewards on the way to the next.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "playerdata/records/LevelRecords.h"

#include <span>

namespace cb {

class AnchoredRect;
class CardDisplayer;
class ExpTimeline_Item;
class Text;

class ExpTimeline_LevelBox : public Component {
public:
    static void Describe(Type<ExpTimeline_LevelBox>& a_type);

    void SetData(const LevelData& a_level, size_t a_index, float a_xPos);
    // The rewards that are shown, in order.
    std::span<const Ref<ExpTimeline_Item>> Items() const { return {m_itemList.data(), m_itemCount}; }
    // How far an amount of experience is, from this box's pin (0) by way of its rewards to the next box's (1).
    float GetBoxProgression(uint32_t a_exp, uint32_t a_nextBoxExp, float a_nextBoxPosX) const;
    // In the world.
    float PinX() const;

    Ref<AnchoredRect> rtrsf;
    Ref<Node> xpPin;
    Ref<AnchoredRect> contentBoxRtrsf; // Holds the rewards, to the right of the cards.
    Ref<Text> levelText;
    Ref<Text> experienceText;
    Ref<CardDisplayer> cardDisplayerTemplate;
    Ref<ExpTimeline_Item> itemTemplate;
    float boxSpacing = 0; // The width without cards and rewards.
    Vec2 cardSize{0};

    float boxSize = 0;
    uint32_t experience = 0;

private:
    void PlaceCards(const std::vector<std::string>& a_cards);
    void PlaceRewards(const std::vector<MidLevelRewards>& a_rewards);

    std::vector<Ref<CardDisplayer>> m_cardDisplayerList;
    std::vector<Ref<ExpTimeline_Item>> m_itemList;
    size_t m_itemCount = 0;
};

} // namespace cb
