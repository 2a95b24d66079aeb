/*
 * Shows a region's name, star count and colour, and plays a transition when the region changes.
 * SetCurrentRegion records the wanted region, and the clip then calls UpdateDisplayedRegion to
 * show it and OnAnimationEnd to finish. Several quick changes therefore end on the latest region.
 */
#include "story/overlay/Story_RegionInfo.h"

#include "core/Core.h"
#include "core/localization/LocalizedText.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "playerdata/story/StoryManager.h"

namespace cb {

void Story_RegionInfo::Describe(Type<Story_RegionInfo>& a_type)
{
    a_type.Field("anim", &Story_RegionInfo::anim);
    a_type.Field("title", &Story_RegionInfo::title);
    a_type.Field("starCount", &Story_RegionInfo::starCount);
    a_type.Field("particleSystems", &Story_RegionInfo::particleSystems);
    a_type.Action("UpdateDisplayedRegion", &Story_RegionInfo::UpdateDisplayedRegion);
    a_type.Action("OnAnimationEnd", &Story_RegionInfo::OnAnimationEnd);
}

// A transition that was cut short by hiding the panel never reached its end.
void Story_RegionInfo::OnEnable()
{
    // The flag is cleared first, because StartAnimation returns at once while it is set.
    if (std::exchange(m_isPlaying, false))
        StartAnimation();
}

void Story_RegionInfo::SetCurrentRegion(int a_worldId, int a_regionId)
{
    StoryRegion* region = Core::Instance().storyManager->GetRegion(a_worldId, a_regionId);
    if (!region || region == m_regionToDisplay)
        return;
    m_regionToDisplay = region;
    // The first region has none to replace, so it is shown without a clip.
    if (m_displayedRegion)
        StartAnimation();
    else
        UpdateDisplayedRegion();
}

void Story_RegionInfo::UpdateDisplayedRegion()
{
    // The old region is let go before the pointer moves on, or its star changes would still
    // rewrite this header.
    if (m_displayedRegion)
        m_displayedRegion->onStarCountUpdate.Disconnect(*this);
    m_displayedRegion = m_regionToDisplay;
    if (!m_displayedRegion)
        return;
    title->SetKey(m_displayedRegion->staticData.label);
    m_displayedRegion->onStarCountUpdate.Connect(*this, &Story_RegionInfo::UpdateStarCount);
    UpdateStarCount();
    for (const Ref<ParticleEffect>& effect : particleSystems) {
        effect->startColor = m_displayedRegion->regionColor;
        effect->Restart();
    }
}

void Story_RegionInfo::StartAnimation()
{
    // A request during a clip changes just m_regionToDisplay, which the clip picks up at its swap
    // or at its end.
    if (std::exchange(m_isPlaying, true))
        return;
    // The ids give the direction: from region 5 to 3 the reversed clip plays, from 3 to 5 the
    // other.
    const bool isReversed = m_regionToDisplay->id < m_displayedRegion->id;
    anim->PlayNamed(isReversed ? "RegionInfo_Transition_Reversed" : "RegionInfo_Transition");
}

void Story_RegionInfo::OnAnimationEnd()
{
    m_isPlaying = false;
    // They differ when the last request came after the swap in the middle of the clip.
    if (m_displayedRegion != m_regionToDisplay)
        StartAnimation();
}

void Story_RegionInfo::UpdateStarCount()
{
    starCount->SetText(Format("{0} <sprite name=tchotcho>", m_displayedRegion->starCount));
}

} // namespace cb
