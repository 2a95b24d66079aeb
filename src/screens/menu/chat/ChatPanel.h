// The clan's chat: its latest messages, and a field to write in.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/clan/ChatManager.h"
#include "playerdata/views/SocialViews.h"
#include "screens/menu/chat/ChatLine.h"
#include "screens/shared/ListRows.h"

namespace cb {

class InputField;
class ScrollView;

class ChatPanel : public UIPanel, public ChatView {
public:
    static void Describe(Type<ChatPanel>& a_type);

    void OnLoad() override;
    void OnDisplay() override;
    void OnHide() override;

    // Takes the whole list each time, not just what is new, as the lines are resized and refilled
    // from it.
    void UpdateMessages(const std::deque<ChatManager::Message>& a_messages) override;
    void SendChatMessage();
    void Close() { HideSelf(); }

    Ref<ChatLine> chatLineTemplate;
    Ref<InputField> messageInputField;
    Ref<ScrollView> chatScrollRect;
    Ref<Node> emptyNotice;

private:
    // One row for each message shown, in the order received. Rows are filled by index, so a row
    // can hold a different message after an update.
    PooledRows<ChatLine> m_lines;
};

} // namespace cb
