// Short texts that slide into a stack, stay for some seconds and leave.
#pragma once

#include "core/Manager.h"

#include <string>
#include <vector>

namespace cb {

class FloatingMessage;
class MessagePanel;

class MessageManager : public Manager {
public:
    enum class EMessageStyle { Game_MiddleCenter, Game_TopCenter, Normal };

    // The text is already localised. One that is showing stays for the new duration instead of showing twice.
    // Nothing shows before the message panel exists.
    void DisplayMessage(const std::string& a_message, float a_duration = 3,
                        EMessageStyle a_style = EMessageStyle::Normal);
    void RemoveFloatingMessage(const FloatingMessage& a_msgToRemove);
    // Puts the newest message of each style at the base of its stack.
    void UpdateMessageOffset();

    // Any unknown value is Normal.
    static EMessageStyle ParseMessageStyle(uint8_t a_style);

    Ref<MessagePanel> messagePanel;

private:
    std::vector<Ref<FloatingMessage>> m_messageList; // Oldest first.
};

} // namespace cb
