// The road of the player's levels, with the cards that each unlocks and the rewards in between.
#pragma once

#include "core/panels/UIPanel.h"

#include <span>

namespace cb {

class AnchoredRect;
class ExpTimeline_Item;
class ExpTimeline_LevelBox;
class ScrollHider;
class ScrollView;
class Slider;
class Text;

class ExpTimelinePanel : public UIPanel {
public:
    static void Describe(Type<ExpTimelinePanel>& a_type);

    void OnDisplay() override;
    bool Prepare() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    void RefreshUI();
    void SetExp(uint32_t a_experience);
    // Only the first reward that is not claimed can be, once the player has reached it.
    void RefreshClaimStates();
    void Close() { HideSelf(); }

    Ref<ScrollView> scrollRect;
    Ref<ScrollHider> scrollHider;
    Ref<AnchoredRect> contentRtrsf;
    float contentExtraEndSpace = 0;
    Ref<ExpTimeline_LevelBox> levelBoxTemplate;
    Ref<AnchoredRect> expSliderRtrsf;
    Ref<Slider> expSlider;
    Ref<Text> expText;

private:
    std::span<const Ref<ExpTimeline_LevelBox>> Boxes() const { return {m_levelBoxes.data(), m_levelCount}; }
    // From a world position to a value of the bar.
    float AlongBar(float a_x) const;
    // Fills and places the boxes of the levels along the road.
    void PlaceBoxes();

    std::vector<Ref<ExpTimeline_LevelBox>> m_levelBoxes;
    size_t m_levelCount = 0;
    Ref<ExpTimeline_Item> m_itemToClaim;
};

} // namespace cb
