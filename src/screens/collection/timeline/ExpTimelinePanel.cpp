/*
 * Lays the level boxes out from left to right, marks which reward can be claimed and shows the
 * player's experience as a bar along the same road. PlaceBoxes must come first, because claim
 * states are set on the items inside the boxes and the bar is measured from where the boxes' pins
 * stand. m_levelCount is the length of the road that the other steps go by.
 */
#include "screens/collection/timeline/ExpTimelinePanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/widgets/ScrollHider.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/records/LevelRecords.h"
#include "screens/collection/timeline/ExpTimeline_Item.h"
#include "screens/collection/timeline/ExpTimeline_LevelBox.h"
#include "screens/shared/rewards/Copies.h"

namespace cb {

void ExpTimelinePanel::Describe(Type<ExpTimelinePanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("scrollRect", &ExpTimelinePanel::scrollRect);
    a_type.Field("scrollHider", &ExpTimelinePanel::scrollHider);
    a_type.Field("contentRtrsf", &ExpTimelinePanel::contentRtrsf);
    a_type.Field("contentExtraEndSpace", &ExpTimelinePanel::contentExtraEndSpace);
    a_type.Field("levelBoxTemplate", &ExpTimelinePanel::levelBoxTemplate);
    a_type.Field("expSliderRtrsf", &ExpTimelinePanel::expSliderRtrsf);
    a_type.Field("expSlider", &ExpTimelinePanel::expSlider);
    a_type.Field("expText", &ExpTimelinePanel::expText);
    a_type.Action("Close", &ExpTimelinePanel::Close);
}

void ExpTimelinePanel::OnDisplay()
{
    UIPanel::OnDisplay();
    RefreshUI();
    SetExp(Self().experience);
    // Opens the road at the claimable reward, or else at the player's own place. Both come from
    // the calls above: RefreshUI sets m_itemToClaim and SetExp sets the slider.
    scrollRect->SetNormalized(kAxisX, m_itemToClaim ? AlongBar(m_itemToClaim->GetNode().WorldPosition().x)
                                                    : expSlider->GetValue());
    scrollHider->OnScroll();
}

// The road's boxes, with their cards and rewards, which the first showing would otherwise make.
bool ExpTimelinePanel::Prepare()
{
    PlaceBoxes();
    // False while the level data is empty, when there is nothing to make boxes from.
    return m_levelCount > 0;
}

void ExpTimelinePanel::RegisterEvents()
{
    Core::Instance().eventManager->RegisterEvent("CurrentRewardExpUpdated", *this,
                                                 &ExpTimelinePanel::RefreshClaimStates);
}

void ExpTimelinePanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

void ExpTimelinePanel::RefreshUI()
{
    PlaceBoxes();
    scrollHider->UpdateArray();
    RefreshClaimStates();
}

void ExpTimelinePanel::PlaceBoxes()
{
    // The road ends with the last level that unlocks a card.
    const std::vector<LevelData>& levels = GameUtility::ExpData();
    m_levelCount = levels.size();
    // With five levels of which only 2 and 3 unlock cards, the count drops from 5 to 3. The first
    // level stays even if it unlocks nothing.
    while (m_levelCount > 1 && levels[m_levelCount - 1].unlockedCards.empty())
        --m_levelCount;

    FitCopies(m_levelBoxes, levelBoxTemplate, m_levelCount);
    float x = 0;
    for (size_t index = 0; index < m_levelCount; ++index) {
        // SetData works out boxSize, so it has to run before the width is added to x for the next
        // box.
        m_levelBoxes[index]->SetData(levels[index], index, x);
        x += m_levelBoxes[index]->boxSize;
    }
    contentRtrsf->SetWidth(x + contentExtraEndSpace);
}

void ExpTimelinePanel::RefreshClaimStates()
{
    using enum ExpTimeline_Item::EClaimState;
    // Reset before the search, so that an item claimed since the last pass is not kept when
    // nothing else is claimable.
    m_itemToClaim.Reset();
    bool nextClaimFound = false;
    for (const ExpTimeline_LevelBox* box : Boxes()) {
        for (ExpTimeline_Item* item : box->Items()) {
            // With rewards at 100, 200, 300 and 400, claims made up to 100 and a player at 350,
            // the first is already claimed, 200 is claimable and the others are not. The exchange
            // in the next test sets nextClaimFound at the first unclaimed reward, even if the
            // player has yet to reach it.
            if (item->experience <= GameUtility::CurrentRewardExp()) {
                item->ChangeState(AlreadyClaimed);
            } else if (std::exchange(nextClaimFound, true) || Self().experience < item->experience) {
                item->ChangeState(NotClaimable);
            } else {
                item->ChangeState(Claimable);
                m_itemToClaim = item;
            }
        }
    }
}

void ExpTimelinePanel::SetExp(uint32_t a_experience)
{
    for (size_t index = 1; index < m_levelCount; ++index) {
        const ExpTimeline_LevelBox& box = *m_levelBoxes[index - 1];
        const ExpTimeline_LevelBox& next = *m_levelBoxes[index];
        if (next.experience <= a_experience)
            continue;
        // Progress is a share of the way between two pins, not of the bar. With pins at 0.2 and
        // 0.4 of the bar, a progress of 0.5 sets the slider to 0.3.
        const float progress = box.GetBoxProgression(a_experience, next.experience, next.PinX());
        expSlider->SetValue(Lerp(AlongBar(box.PinX()), AlongBar(next.PinX()), progress), ENotify::No);
        expText->SetText(Format("{0} / {1}", a_experience, next.experience));
        return;
    }
    // Reached when no box after the first asks for more experience than the player has, which
    // includes a road of a single level.
    expSlider->SetValue(1, ENotify::No);
    expText->SetText("MAX");
}

float ExpTimelinePanel::AlongBar(float a_x) const
{
    // A bar from 100 to 500 in the world turns an x of 200 into 0.25.
    const Rect bar = expSliderRtrsf->WorldRect();
    return InverseLerp(bar.min.x, bar.max.x, a_x);
}

} // namespace cb
