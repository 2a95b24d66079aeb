#include "match/hud/results/EndGameRewardAnim.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace cb {

void EndGameRewardAnim::Describe(Type<EndGameRewardAnim>& a_type)
{
    a_type.Required("rewardTexts", &EndGameRewardAnim::rewardTexts);
    a_type.Field("addLerpSpeed", &EndGameRewardAnim::addLerpSpeed);
    a_type.Field("anim", &EndGameRewardAnim::anim);
    a_type.Action("PlayTextAnim", &EndGameRewardAnim::PlayTextAnim);
}

void EndGameRewardAnim::PlayAnimation(std::vector<EndGameReward> a_rewards)
{
    KillTweens(*this);
    m_endGameReward = std::move(a_rewards);
    m_endGameReward.resize(std::min(m_endGameReward.size(), rewardTexts.size()));
    for (size_t index = 0; index < m_endGameReward.size(); ++index) {
        ShowAmount(index, 0);
        rewardTexts[index]->SetActive(true);
    }
    SetActive(true);
    anim->Play();
}

void EndGameRewardAnim::PlayTextAnim(int a_index)
{
    const auto index = static_cast<size_t>(a_index);
    if (index >= m_endGameReward.size())
        return;
    const float seconds = addLerpSpeed > 0 ? 1 / addLerpSpeed : 0;
    TweenValue(*this, 0, m_endGameReward[index].finalValue, seconds, [this, index](int32_t a_amount) {
        ShowAmount(index, a_amount);
    }).Ease(EEase::Linear);
    PlayUiSound("Coin");
}

void EndGameRewardAnim::ShowAmount(size_t a_index, int32_t a_amount)
{
    rewardTexts[a_index]->SetText(std::to_string(a_amount) + " " + m_endGameReward[a_index].spriteName);
}

} // namespace cb
