// What one player said in the chat, without anyone speaking in between.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/clan/ChatManager.h"

namespace cb {

class Text;

class ChatLine : public Component {
public:
    static void Describe(Type<ChatLine>& a_type);

    void SetLine(const ChatManager::Message& a_message);
    void Clear() { SetLine({}); }
    // Empty for a cleared line.
    const std::string& PlayerGuid() const { return m_playerGuid; }

    Ref<Text> playerName;
    Ref<Text> messageText;
    Ref<Node> ownMark; // Shown on the player's own lines.

private:
    std::string m_playerGuid;
};

} // namespace cb
