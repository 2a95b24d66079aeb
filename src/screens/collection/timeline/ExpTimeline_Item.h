// What the player earns at one amount of experience, between two levels.
// One thing of it.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class AnchoredRect;
class LocalizedText;
class RewardPicture;
class Text;
struct MidLevelRewards;
struct RewardContent;

class ExpTimeline_Reward : public Component {
public:
    static void Describe(Type<ExpTimeline_Reward>& a_type);

    void SetData(const RewardContent& a_content);

    Ref<AnchoredRect> rtrsf;
    Ref<LocalizedText> title;
    Ref<RewardPicture> picture;
    Ref<Text> countText;
};

class ExpTimeline_Item : public Component {
public:
    enum class EClaimState { AlreadyClaimed, Claimable, NotClaimable };

    static void Describe(Type<ExpTimeline_Item>& a_type);

    void SetData(const MidLevelRewards& a_reward);
    void ChangeState(EClaimState a_state);
    void Claim();

    Ref<AnchoredRect> rtrsf;
    Ref<Node> shades;
    Ref<Node> claimButton;
    Ref<Text> experienceText;
    float itemSpacing = 200; // The width of each thing.
    Ref<ExpTimeline_Reward> rewardTemplate;

    uint32_t experience = 0;

private:
    std::vector<Ref<ExpTimeline_Reward>> m_rewardList;
};

} // namespace cb
