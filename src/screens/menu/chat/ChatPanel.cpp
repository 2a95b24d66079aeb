/*
 * Lists the chat's messages and sends what the player types. Displaying the panel asks ChatManager
 * for an update, the messages arrive through UpdateMessages, and hiding the panel saves how far
 * the player has read.
 */
#include "screens/menu/chat/ChatPanel.h"

#include "core/Core.h"
#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

namespace cb {

void ChatPanel::Describe(Type<ChatPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("chatLineTemplate", &ChatPanel::chatLineTemplate);
    a_type.Field("messageInputField", &ChatPanel::messageInputField);
    a_type.Field("chatScrollRect", &ChatPanel::chatScrollRect);
    a_type.Field("emptyNotice", &ChatPanel::emptyNotice);
    a_type.Action("SendChatMessage", &ChatPanel::SendChatMessage);
    a_type.Action("Close", &ChatPanel::Close);
}

void ChatPanel::OnLoad()
{
    UIPanel::OnLoad();
    messageInputField->submitted.Connect(*this, &ChatPanel::SendChatMessage);
}

void ChatPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    Core::Instance().chatManager->RequestChatPanelUpdate();
    messageInputField->Focus();
}

void ChatPanel::OnHide()
{
    UIPanel::OnHide();
    Core::Instance().chatManager->SaveLastMessageViewedTimestamp();
}

void ChatPanel::UpdateMessages(const std::deque<ChatManager::Message>& a_messages)
{
    // Pointers into the caller's deque, valid because they are used only within this call.
    std::vector<const ChatManager::Message*> shown;
    for (const ChatManager::Message& message : a_messages) {
        // Other kinds of entry get no line: five entries, two of them of another type, give three
        // lines. The empty notice goes by this filtered list too.
        if (message.type == ChatManager::Message::EType::Message)
            shown.push_back(&message);
    }
    m_lines.Resize(*chatLineTemplate, shown.size());
    for (size_t index = 0; index < shown.size(); ++index)
        m_lines[index].SetLine(*shown[index]);
    emptyNotice->SetActive(shown.empty());
    chatScrollRect->ScrollToBottom();
}

void ChatPanel::SendChatMessage()
{
    Core::Instance().chatManager->SendMessage(messageInputField->GetText());
    // Cleared only after the text has been handed over, then focused again for the next message.
    messageInputField->SetText({});
    messageInputField->Focus();
}

} // namespace cb
