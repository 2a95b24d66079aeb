/*
 * Dresses the end-of-match banner in one of four looks and plays it. SetData picks the look and
 * the message, PlayAnim applies them and starts the clip, and the clip's last event leads to
 * OnAnimationEnd, which hands over to the results panel and changes the music. SetData has to come
 * before PlayAnim to affect that showing; without it the game-over look and the default text are
 * used.
 */
#include "match/hud/results/EndGameAnim.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/results/EndGamePanel.h"

namespace cb {

namespace {

void Tint(const std::vector<Ref<Image>>& a_images, Color a_color)
{
    // The whole colour is replaced, alpha included.
    for (const Ref<Image>& image : a_images)
        image->color = a_color;
}

} // namespace

void EndGameAnim::AnimData::Describe(Type<AnimData>& a_type)
{
    a_type.Field("color1", &AnimData::color1);
    a_type.Field("color2", &AnimData::color2);
    a_type.Field("color3", &AnimData::color3);
    a_type.Required("emblem", &AnimData::emblem);
    a_type.Required("soundFx", &AnimData::soundFx);
}

void EndGameAnim::Describe(Type<EndGameAnim>& a_type)
{
    a_type.Field("winData", &EndGameAnim::winData);
    a_type.Field("drawData", &EndGameAnim::drawData);
    a_type.Field("defeatData", &EndGameAnim::defeatData);
    a_type.Field("gameoverData", &EndGameAnim::gameoverData);
    a_type.Field("background", &EndGameAnim::background);
    a_type.Field("emblem", &EndGameAnim::emblem);
    a_type.Field("images1", &EndGameAnim::images1);
    a_type.Field("images2", &EndGameAnim::images2);
    a_type.Field("images3", &EndGameAnim::images3);
    a_type.Field("text", &EndGameAnim::text);
    a_type.Field("anim", &EndGameAnim::anim);
    a_type.Field("endGamePanel", &EndGameAnim::endGamePanel);
    a_type.Action("OnAnimationEnd", &EndGameAnim::OnAnimationEnd);
}

void EndGameAnim::SetData(EMode a_mode, std::string a_message)
{
    // The order must match EMode, whose value is the index: Defeat is 2 and picks defeatData. The
    // pointer kept refers to a member of this component, so later changes to that look still show.
    const std::array looks{&winData, &drawData, &defeatData, &gameoverData};
    if (const auto index = static_cast<size_t>(a_mode); index < looks.size())
        m_selectedData = looks[index];
    m_message = std::move(a_message);
}

void EndGameAnim::PlayAnim()
{
    // Starting from transparent makes the fade run in full on a replay too.
    background->color.a = 0;
    TweenField(*background, "color.a", 0.4f, 1);
    Tint(images1, m_selectedData->color1);
    Tint(images2, m_selectedData->color2);
    Tint(images3, m_selectedData->color3);
    emblem->sprite = m_selectedData->emblem;
    // A player can be put out of a match before the server has any result for them.
    text->SetText(m_message.empty() ? Loc("KEY_MATCH_OVER") : m_message);
    anim->Play();
    PlayUiSound(m_selectedData->soundFx);
}

void EndGameAnim::OnAnimationEnd()
{
    endGamePanel->OnAnimationEnd();
    AudioManager& audio = *Core::Instance().audioManager;
    // Stop names the music as a whole, so it comes before the new track is started.
    audio.Stop(EAudioType::music, true);
    audio.PlayMusic("EndGame");
}

} // namespace cb
