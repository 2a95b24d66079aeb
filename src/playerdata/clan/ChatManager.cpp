/*
 * Collects chat messages in arrival order and passes every addition on to the screen. An open chat
 * panel gets the whole list; otherwise the navigation bar may be told. The read mark is kept in
 * the preferences as the timestamp of the last message.
 */
#include "playerdata/clan/ChatManager.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "engine/storage/Storage.h"
#include "playerdata/TempStorage.h"
#include "playerdata/api/RequestSender.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/views/SocialViews.h"

namespace cb {
namespace {

constexpr char kLastViewedKey[] = "LastMessageViewedTimestamp";

} // namespace

void ChatManager::AddMessage(const std::string& a_playerGuid, const std::string& a_playerName,
                             const std::string& a_data, uint64_t a_timestamp, Message::EType a_type)
{
    Message message{a_playerGuid, a_playerName, a_data, a_timestamp, a_type};
    // Consecutive texts of one player become one entry, which takes the newest timestamp. It
    // replaces the old entry, so a full list loses nothing.
    if (!m_messages.empty() && m_messages.back().playerGuid == a_playerGuid &&
        m_messages.back().type == Message::EType::Message && a_type == Message::EType::Message) {
        message.data = m_messages.back().data + '\n' + a_data;
        m_messages.pop_back();
    } else if (m_messages.size() == kMaxMessages) {
        m_messages.pop_front();
    }
    m_messages.push_back(std::move(message));
    RequestChatPanelUpdate();
}

void ChatManager::RequestChatPanelUpdate()
{
    Core& core = Core::Instance();
    if (auto* chat = core.uiManager->FindPanel<ChatView>("ChatPanel");
        chat && core.uiManager->IsPanelDisplayed("ChatPanel")) {
        chat->UpdateMessages(m_messages);
        return;
    }
    // No badge before the history has been retrieved.
    if (m_messages.empty() || !core.tempStorage->chatHistoryRetrieved)
        return;
    // The player's own message raises no badge, nor does one whose timestamp equals the stored
    // mark.
    const Message& last = m_messages.back();
    if (last.playerGuid == Self().Guid() || std::to_string(last.timestamp) == Prefs().GetString(kLastViewedKey, "0"))
        return;
    if (auto* navBar = core.uiManager->FindPanel<ChatBadgeView>("NavBarPanel"))
        navBar->OnChatMessageReceived();
}

void ChatManager::SendMessage(const std::string& a_text)
{
    // The text is only sent here, not added to the list.
    if (!a_text.empty())
        Core::Instance().requestSender->RequestAPI(EApiRequest::SendChatMessage, {}, {{"message", a_text}});
}

void ChatManager::Clear()
{
    m_messages.clear();
    // Keeps the badge quiet until the history has been retrieved again.
    Core::Instance().tempStorage->chatHistoryRetrieved = false;
}

void ChatManager::SaveLastMessageViewedTimestamp()
{
    // With no messages the earlier mark stays.
    if (!m_messages.empty())
        Prefs().SetString(kLastViewedKey, std::to_string(m_messages.back().timestamp));
}

} // namespace cb
