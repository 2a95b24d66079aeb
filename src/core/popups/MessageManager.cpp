/*
 * Keeps the list of floating messages and gives each its distance from the base of its style's
 * stack.
 */
#include "core/popups/MessageManager.h"

#include "core/Logger.h"
#include "core/popups/FloatingMessage.h"
#include "core/popups/MessagePanel.h"

#include <array>
#include <ranges>

namespace cb {

void MessageManager::DisplayMessage(const std::string& a_message, float a_duration, EMessageStyle a_style)
{
    if (!messagePanel)
        return Logger::LogWarning("No message panel for: " + a_message, "Core");

    // Needed before the search, which calls Message on each entry.
    std::erase(m_messageList, nullptr);
    const auto shown = std::ranges::find(m_messageList, a_message, &FloatingMessage::Message);
    // Only the text is compared: a repeated message keeps its style and its place in the stack.
    if (shown != m_messageList.end())
        (*shown)->ResetTimeLeft(a_duration);
    else
        m_messageList.emplace_back(&messagePanel->CreateFloatingMessage(a_message, a_duration, a_style));
    UpdateMessageOffset();
}

void MessageManager::RemoveFloatingMessage(const FloatingMessage& a_msgToRemove)
{
    std::erase(m_messageList, &a_msgToRemove);
}

void MessageManager::UpdateMessageOffset()
{
    // Heights add up, so that a message of two lines does not cover its neighbour.
    std::array<float, 3> heightByStyle{};
    // From the newest back: heights of 40, 60 and 40, oldest first, give offsets of 100, 40 and 0.
    for (FloatingMessage* message : m_messageList | std::views::reverse) {
        if (!message)
            continue;
        float& height = heightByStyle.at(static_cast<size_t>(message->style));
        message->offset = {0, height};
        height += message->Height();
    }
}

MessageManager::EMessageStyle MessageManager::ParseMessageStyle(uint8_t a_style)
{
    // Relies on Normal being the last enumerator: 1 stays Game_TopCenter, 7 becomes Normal.
    return std::min(static_cast<EMessageStyle>(a_style), EMessageStyle::Normal);
}

} // namespace cb
