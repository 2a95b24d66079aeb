/*
 * Opens, closes and rewords a bubble by scaling its node. A new speech is queued, and
 * OnPopoverAnimEnd first closes a bubble that is open; when that tween ends it runs again, sets
 * the text and opens the bubble.
 */
#include "screens/menu/group/SeatBubble.h"

#include "core/localization/LocalizedText.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"

namespace cb {
namespace {

constexpr float kClosedScale = 0.01f;
constexpr float kWidthSeconds = 0.15f;
constexpr float kHeightSeconds = 0.25f;

} // namespace

void SeatBubble::Describe(Type<SeatBubble>& a_type)
{
    a_type.Field("infoPopoverText", &SeatBubble::infoPopoverText);
}

void SeatBubble::SetPopover(const std::optional<Speech>& a_speech)
{
    if (a_speech == m_speech)
        return;
    m_speech = a_speech;
    // If a speech is already queued, the closing under way will pick up the newer m_speech, so
    // nothing is started twice.
    const bool wasQueued = std::exchange(m_isQueued, a_speech.has_value());
    if (!a_speech)
        ScaleTo(0);
    else if (!wasQueued)
        OnPopoverAnimEnd();
}

void SeatBubble::OnPopoverAnimEnd()
{
    if (!m_isQueued)
        return;
    if (GetNode().Scale().x > kClosedScale)
        return ScaleTo(0);
    m_isQueued = false;
    infoPopoverText->SetKey(m_speech->key, {m_speech->param});
    ScaleTo(1);
}

void SeatBubble::ScaleTo(float a_scale)
{
    KillTweens(*this);
    Node& node = GetNode();
    TweenValue(*this, node.Scale().x, a_scale, kWidthSeconds, [&node](float a_x) {
        node.SetScale({a_x, node.Scale().y});
    });
    // The height takes longer, 0.25 seconds against 0.15, so the end is signalled from it, when
    // the width has arrived too.
    TweenValue(*this, node.Scale().y, a_scale, kHeightSeconds, [&node](float a_y) {
        node.SetScale({node.Scale().x, a_y});
    }).OnComplete(*this, &SeatBubble::OnPopoverAnimEnd);
}

} // namespace cb
