// The last messages of the clan chat, and the mark of what the player has read.
#pragma once

#include "core/Manager.h"

#include <cstdint>
#include <deque>
#include <string>

namespace cb {

class ChatManager : public Manager {
public:
    static constexpr size_t kMaxMessages = 50;

    struct Message {
        enum class EType { None, Message };

        std::string playerGuid;
        std::string playerName;
        std::string data;       // Several lines when one player wrote several times in a row.
        uint64_t timestamp = 0; // 0 for what the player has just sent.
        EType type = EType::None;
    };

    void AddMessage(const std::string& a_playerGuid, const std::string& a_playerName, const std::string& a_data,
                    uint64_t a_timestamp, Message::EType a_type);
    const std::deque<Message>& Messages() const { return m_messages; }

    // Refreshes the chat panel, or while that is hidden raises the unread badge if it is due.
    void RequestChatPanelUpdate();
    void SendMessage(const std::string& a_text);
    void Clear();
    void SaveLastMessageViewedTimestamp();

private:
    std::deque<Message> m_messages;
};

} // namespace cb
