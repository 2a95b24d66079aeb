/*
 * Counts reward amounts up from zero in a row of text lines. PlayAnimation stores the rewards,
 * resets the lines and starts the clip; PlayTextAnim, offered to content as an action, marks one
 * line as counting; Update moves the marked lines on until they show their final amounts. All
 * three work on vectors of equal length that share one line index.
 */
#include "match/hud/results/EndGameRewardAnim.h"

#include "core/audio/AudioManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Time.h"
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
    m_endGameReward = std::move(a_rewards);
    // After this cut, an index into the rewards is a valid index into rewardTexts too.
    m_endGameReward.resize(std::min(m_endGameReward.size(), rewardTexts.size()));
    m_playAddGain.assign(m_endGameReward.size(), false);
    m_times.assign(m_endGameReward.size(), 0);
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
    // A negative index becomes a huge size_t in the cast, so this one test turns it away as well.
    if (index >= m_endGameReward.size())
        return;
    // A finished line makes no sound; the next Update writes its final amount again and clears the
    // flag.
    if (!m_playAddGain[index] && m_times[index] < 1)
        PlayUiSound("Coin");
    m_playAddGain[index] = true;
}

void EndGameRewardAnim::Update()
{
    for (size_t index = 0; index < m_endGameReward.size(); ++index) {
        if (!m_playAddGain[index])
            continue;
        float& progress = m_times[index];
        progress += addLerpSpeed * Time::Delta();
        const int32_t finalValue = m_endGameReward[index].finalValue;
        if (progress >= 1) {
            ShowAmount(index, finalValue);
            m_playAddGain[index] = false;
        } else {
            // An amount of 50 at progress 0.25 is 12.5 and shows as 13.
            ShowAmount(index, static_cast<int32_t>(std::lround(static_cast<double>(finalValue) * progress)));
        }
    }
}

void EndGameRewardAnim::ShowAmount(size_t a_index, int32_t a_amount)
{
    rewardTexts[a_index]->SetText(std::to_string(a_amount) + " " + m_endGameReward[a_index].spriteName);
}

} // namespace cb
