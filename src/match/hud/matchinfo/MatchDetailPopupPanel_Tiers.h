// The tiers of a match as a row of stars, with a pin on the one whose rewards are listed.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/TempStorage.h"

namespace cb {

class AnchoredRect;
class StepDisplayer;
class StoryStep;
class Text;

class MatchDetailPopupPanel_Tiers : public Component {
public:
    static void Describe(Type<MatchDetailPopupPanel_Tiers>& a_type);

    void SetData(std::shared_ptr<TempStorage::MatchInfo> a_matchInfo, const StoryStep* a_storyData);
    // By the index in the match's tiers, of which the first is never displayed.
    void SetValue(int a_value, bool a_animated);
    void OnTierClick(int a_index) { SetValue(a_index + 1, true); }

    Ref<StepDisplayer> stepDisplayer;
    Ref<AnchoredRect> pinRtrsf;
    Ref<Text> gains;
    float pinParentWidth = 382;
    float pinMaxSize = 120;

private:
    void PlacePin(int a_value, bool a_animated);
    bool IsReached(int a_value, const MatchRecord::Tier& a_tier) const;

    std::shared_ptr<TempStorage::MatchInfo> m_matchInfo;
    const StoryStep* m_storyData = nullptr;
};

} // namespace cb
