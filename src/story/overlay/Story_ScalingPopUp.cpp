/*
 * Gives pop-ups a list of copied rows and a scale tween to open and close with. AddItem records
 * its rows in m_items, from which ClearItems takes them down.
 */
#include "story/overlay/Story_ScalingPopUp.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"

namespace cb {

void Story_ScalingPopUp::Describe(Type<Story_ScalingPopUp>& a_type)
{
    a_type.Field("scaleAnimDuration", &Story_ScalingPopUp::scaleAnimDuration);
    a_type.Field("itemContent", &Story_ScalingPopUp::itemContent);
    a_type.Action("Close", &Story_ScalingPopUp::Close);
}

void Story_ScalingPopUp::ClearItems()
{
    for (const Ref<Node>& item : std::exchange(m_items, {})) {
        item->SetActive(false);
        item->Destroy();
    }
}

Node& Story_ScalingPopUp::AddItem(const Node& a_template)
{
    Node& item = Instantiate(a_template, itemContent);
    item.SetActive(true);
    m_items.emplace_back(&item);
    return item;
}

void Story_ScalingPopUp::ScaleTo(float a_scale)
{
    // Closing during the opening would otherwise leave two tweens pulling the scale to 1 and to 0.
    KillTweens(GetNode());
    TweenScale(GetNode(), a_scale, scaleAnimDuration).Ease(a_scale > 0 ? EEase::OutBack : EEase::InQuad);
}

} // namespace cb
