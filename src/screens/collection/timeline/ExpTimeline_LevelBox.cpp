/*
 * Builds one level's stretch of the road and measures how far along it an amount of experience
 * lies. SetData grows boxSize step by step: the bare spacing, then a card's width for each column,
 * then the rewards. The panel reads the final boxSize to place the next box. GetBoxProgression
 * works from the items' world positions, so it is only right once this box and the next are in
 * place.
 */
#include "screens/collection/timeline/ExpTimeline_LevelBox.h"

#include "core/Core.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "playerdata/cards/CardManager.h"
#include "screens/collection/timeline/ExpTimeline_Item.h"
#include "screens/shared/rewards/Copies.h"

namespace cb {
namespace {

constexpr size_t kCardsPerColumn = 3;

} // namespace

void ExpTimeline_LevelBox::Describe(Type<ExpTimeline_LevelBox>& a_type)
{
    a_type.Field("rtrsf", &ExpTimeline_LevelBox::rtrsf);
    a_type.Field("xpPin", &ExpTimeline_LevelBox::xpPin);
    a_type.Field("contentBoxRtrsf", &ExpTimeline_LevelBox::contentBoxRtrsf);
    a_type.Field("levelText", &ExpTimeline_LevelBox::levelText);
    a_type.Field("experienceText", &ExpTimeline_LevelBox::experienceText);
    a_type.Field("cardDisplayerTemplate", &ExpTimeline_LevelBox::cardDisplayerTemplate);
    a_type.Field("itemTemplate", &ExpTimeline_LevelBox::itemTemplate);
    a_type.Field("boxSpacing", &ExpTimeline_LevelBox::boxSpacing);
    a_type.Field("cardSize", &ExpTimeline_LevelBox::cardSize);
}

void ExpTimeline_LevelBox::SetData(const LevelData& a_level, size_t a_index, float a_xPos)
{
    experience = a_level.experience;
    levelText->SetText(std::to_string(a_index + 1));
    experienceText->SetText(Format("{0} <sprite name=xp>", experience));
    // Started afresh on each call, since a box can be filled again and PlaceCards and PlaceRewards
    // only add to it.
    boxSize = boxSpacing;
    PlaceCards(a_level.unlockedCards);
    // Has to stand between the two calls: here boxSize covers the spacing and the cards but not
    // yet the rewards, which makes it the left edge of the rewards' area.
    contentBoxRtrsf->SetOffsetMin({boxSize, contentBoxRtrsf->OffsetMin().y});
    PlaceRewards(a_level.rewards);
    rtrsf->SetPosition({a_xPos, 0});
    rtrsf->SetWidth(boxSize);
}

void ExpTimeline_LevelBox::PlaceCards(const std::vector<std::string>& a_cards)
{
    FitCopies(m_cardDisplayerList, cardDisplayerTemplate, a_cards.size());
    for (size_t index = 0; index < a_cards.size(); ++index) {
        const size_t row = index % kCardsPerColumn;
        // The number of cards in this card's column. Of five cards, the one at index 4 has row 1
        // in a column that starts at 3, so rows is min(5 - 3, 3) = 2.
        const size_t rows = std::min(a_cards.size() - (index - row), kCardsPerColumn);
        if (row == 0)
            boxSize += cardSize.x;
        CardDisplayer& card = *m_cardDisplayerList[index];
        // Columns are centred on y = 0: three cards stand at 1, 0 and -1 card heights, two at 0.5
        // and -0.5. The spacing is taken off x again, so with cards 100 wide the columns stand at
        // 50 and 150.
        card.rtrsf->SetPosition({boxSize - boxSpacing - cardSize.x / 2,
                                 cardSize.y * (static_cast<float>(rows - 1) / 2 - static_cast<float>(row))});
        card.SetCardInfos(Core::Instance().cardManager->GetCardByName(a_cards[index]), 0, ECardDisplayPreset::Timeline);
    }
}

void ExpTimeline_LevelBox::PlaceRewards(const std::vector<MidLevelRewards>& a_rewards)
{
    m_itemCount = a_rewards.size();
    FitCopies(m_itemList, itemTemplate, m_itemCount);
    float width = 0;
    for (size_t index = 0; index < m_itemCount; ++index) {
        ExpTimeline_Item& item = *m_itemList[index];
        item.SetData(a_rewards[index]);
        // SetData must have set the item's width by now. Items 200 and 400 wide are placed at 100
        // and 400, and add 600 to the box.
        item.rtrsf->SetPosition({width + item.rtrsf->Width() / 2, 0});
        width += item.rtrsf->Width();
    }
    boxSize += width;
}

float ExpTimeline_LevelBox::PinX() const
{
    return xpPin->WorldPosition().x;
}

float ExpTimeline_LevelBox::GetBoxProgression(uint32_t a_exp, uint32_t a_nextBoxExp, float a_nextBoxPosX) const
{
    // Each landmark is an amount of experience, and its place along the box.
    Vec2 passed(experience, 0);
    // Without a reward beyond a_exp, the next box's pin is the landmark ahead.
    Vec2 ahead(a_nextBoxExp, 1);
    for (const ExpTimeline_Item* item : Items()) {
        const Vec2 landmark(item->experience, InverseLerp(PinX(), a_nextBoxPosX, item->GetNode().WorldPosition().x));
        // Stopping at the first larger amount relies on the items being in rising order of
        // experience.
        if (item->experience > a_exp) {
            ahead = landmark;
            break;
        }
        passed = landmark;
    }
    // Take a box at 100, the next at 500 and a reward at 200 that stands halfway. An experience of
    // 150 is half of the way from 100 to 200 and gives 0.25; 350 is half of the way from 200 to
    // 500 and gives 0.75.
    return Lerp(passed.y, ahead.y, InverseLerp(passed.x, ahead.x, static_cast<float>(a_exp)));
}

} // namespace cb
