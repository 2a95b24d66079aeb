/*
 * Moves one message through its entry clip, its wait and its exit clip. Update counts the time
 * down and calls DeleteRequest, whose exit clip ends in OnAnimationFinish, where the message
 * leaves the manager's list and is destroyed.
 */
#include "core/popups/FloatingMessage.h"

#include "core/Core.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace cb {

void FloatingMessage::Describe(Type<FloatingMessage>& a_type)
{
    a_type.Field("text", &FloatingMessage::text);
    a_type.Field("anim", &FloatingMessage::anim);
    a_type.Required("inClip", &FloatingMessage::inClip);
    a_type.Required("outClip", &FloatingMessage::outClip);
    a_type.Field("stackMethods", &FloatingMessage::stackMethods);
    a_type.Action("OnAnimationFinish", &FloatingMessage::OnAnimationFinish);
}

void FloatingMessage::Init(float a_duration, std::string a_msg, Vec2 a_targetPos, MessageManager::EMessageStyle a_style)
{
    style = a_style;
    targetPos = a_targetPos;
    m_message = std::move(a_msg);
    text->SetText(m_message);
    GetNode().SetUniformScale(1);
    // Laid out at once, as UpdateMessageOffset stacks the messages by their Height.
    Rectangle().RebuildLayout();
    Rectangle().SetPosition(targetPos);
    ResetTimeLeft(a_duration);
}

void FloatingMessage::ResetTimeLeft(float a_duration)
{
    m_timeLeft = a_duration;
    // Turns OnAnimationFinish into a no-op, which is what rescues a message already on its way
    // out.
    m_removeAfterAnimation = false;
    anim->PlayClip(inClip);
}

void FloatingMessage::DeleteRequest()
{
    m_timeLeft = -1;
    m_removeAfterAnimation = true;
    anim->PlayClip(outClip);
}

void FloatingMessage::OnAnimationFinish()
{
    if (!m_removeAfterAnimation)
        return;
    Core::Instance().messageManager->RemoveFloatingMessage(*this);
    GetNode().Destroy();
}

float FloatingMessage::Height() const
{
    return Rectangle().Height();
}

AnchoredRect& FloatingMessage::Rectangle() const
{
    return AnchoredRect::Of(GetNode());
}

void FloatingMessage::Update()
{
    constexpr float kFollowRate = 3; // per second
    const Vec2 goal = stackMethods == EStackMethod::StackUp ? targetPos + offset : targetPos - offset;
    // Covers a share of the remaining way: at 60 frames per second 0.05 of it, so 100 units shrink
    // to 95, then 90.25. The clamp stops a frame longer than a third of a second from
    // overshooting.
    Rectangle().SetPosition(Lerp(Rectangle().Position(), goal, Clamp01(Time::Delta() * kFollowRate)));

    m_timeLeft -= Time::Delta();
    // Waiting for the clip lets a short message finish its entry, and keeps the exit clip from
    // being restarted each frame.
    if (m_timeLeft <= 0 && !anim->IsPlaying())
        DeleteRequest();
}

} // namespace cb
