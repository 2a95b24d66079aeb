/*
 * Queues announcements of opened regions and shows them one at a time. AddToDisplay just queues,
 * and Display takes the front one if the pop-up is hidden. Close starts the closing clip, whose
 * end calls DeactiveGO, and that leads on to the next announcement.
 */
#include "story/overlay/Story_RegionUnlockedPopUp.h"

#include "core/localization/LocalizedText.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "playerdata/DisplayAssets.h"

namespace cb {

void Story_RegionUnlockedPopUp::Describe(Type<Story_RegionUnlockedPopUp>& a_type)
{
    a_type.Field("parent", &Story_RegionUnlockedPopUp::parent);
    a_type.Field("regionNameText", &Story_RegionUnlockedPopUp::regionNameText);
    a_type.Field("miniMap", &Story_RegionUnlockedPopUp::miniMap);
    a_type.Field("bgButton", &Story_RegionUnlockedPopUp::bgButton);
    a_type.Field("animator", &Story_RegionUnlockedPopUp::animator);
    a_type.Action("Close", &Story_RegionUnlockedPopUp::Close);
    a_type.Action("DeactiveGO", &Story_RegionUnlockedPopUp::DeactiveGO);
}

void Story_RegionUnlockedPopUp::AddToDisplay(std::string a_regionName, std::string a_labelKey)
{
    m_labelRegionQueue.push_back({std::move(a_regionName), std::move(a_labelKey)});
}

void Story_RegionUnlockedPopUp::Display()
{
    // An active parent means that an announcement is still up or closing, so the queue waits for
    // DeactiveGO.
    if (m_labelRegionQueue.empty() || parent->IsActive())
        return;
    const Announcement next = std::move(m_labelRegionQueue.front());
    m_labelRegionQueue.pop_front();

    bgButton->SetInteractable(true);
    parent->SetActive(true);
    if (next.labelKey.empty())
        regionNameText->SetText(next.regionName);
    else
        regionNameText->SetKey(next.labelKey);
    // The picture goes by the region's name even when a key gives the text.
    miniMap->sprite = LoadNamedAsset<Sprite>(next.regionName, "graphics/story");
    animator->SetTrigger("Open");
}

void Story_RegionUnlockedPopUp::Close()
{
    bgButton->SetInteractable(false);
    animator->SetTrigger("Close");
}

void Story_RegionUnlockedPopUp::DeactiveGO()
{
    // This must come before Display, which returns while the parent is active.
    parent->SetActive(false);
    Display();
}

} // namespace cb
