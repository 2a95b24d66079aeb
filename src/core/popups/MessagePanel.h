// The permanent panel in which floating messages appear.
#pragma once

#include "core/panels/UIPanel.h"
#include "core/popups/MessageManager.h"

namespace cb {

class MessagePanel : public UIPanel {
public:
    static void Describe(Type<MessagePanel>& a_type);

    // Registers with the message manager.
    void OnDisplay() override;

    FloatingMessage& CreateFloatingMessage(std::string a_message, float a_duration,
                                           MessageManager::EMessageStyle a_style);

    // A style's template lies under the anchor of its stack, where its copies go too.
    Ref<FloatingMessage> gameMessage_MiddleCenter;
    Ref<FloatingMessage> gameMessage_TopCenter;
    Ref<FloatingMessage> normalMessage;
};

} // namespace cb
