/*
 * Makes floating messages by copying one of three templates, chosen by style, and hands itself to
 * the message manager when displayed.
 */
#include "core/popups/MessagePanel.h"

#include "core/Core.h"
#include "core/popups/FloatingMessage.h"
#include "engine/scene/Type.h"

namespace cb {

void MessagePanel::Describe(Type<MessagePanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("gameMessage_MiddleCenter", &MessagePanel::gameMessage_MiddleCenter);
    a_type.Field("gameMessage_TopCenter", &MessagePanel::gameMessage_TopCenter);
    a_type.Field("normalMessage", &MessagePanel::normalMessage);
}

void MessagePanel::OnDisplay()
{
    UIPanel::OnDisplay();
    Core::Instance().messageManager->messagePanel = this;
}

FloatingMessage& MessagePanel::CreateFloatingMessage(std::string a_message, float a_duration,
                                                     MessageManager::EMessageStyle a_style)
{
    // The order has to follow the values of EMessageStyle, which index it: value 1 takes
    // gameMessage_TopCenter, and at() throws from 3 on.
    const std::array byStyle{gameMessage_MiddleCenter, gameMessage_TopCenter, normalMessage};
    const FloatingMessage& original = *byStyle.at(static_cast<size_t>(a_style));
    FloatingMessage& message = Instantiate(original, original.GetNode().Parent());
    // The copy is switched on here, whatever state the template is in.
    message.SetActive(true);
    message.Init(a_duration, std::move(a_message), Vec2(0), a_style);
    return message;
}

} // namespace cb
