// Counts a match's rewards up from nothing, each when an event of its clip says so.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class ClipPlayer;
class Text;

class EndGameRewardAnim : public Component {
public:
    struct EndGameReward {
        int32_t finalValue = 0;
        std::string spriteName; // The tag that follows the amount.
    };

    static void Describe(Type<EndGameRewardAnim>& a_type);

    // Rewards beyond the lines are not shown.
    void PlayAnimation(std::vector<EndGameReward> a_rewards);
    // Starts a line counting. Nothing for a line without a reward; a line that counts goes on, and one that is done
    // keeps its amount.
    void PlayTextAnim(int a_index);

    std::vector<Ref<Text>> rewardTexts;
    float addLerpSpeed = 1; // The share of an amount that is counted in a second.
    Ref<ClipPlayer> anim;

private:
    void Update() override;
    void ShowAmount(size_t a_index, int32_t a_amount);

    std::vector<EndGameReward> m_endGameReward;
    std::vector<bool> m_playAddGain; // The line counts now.
    std::vector<float> m_times;      // How far each line has counted, from 0 to 1.
};

} // namespace cb
