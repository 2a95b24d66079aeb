/*
 * Shows one chat message and sets it apart when its sender is the local player.
 */
#include "screens/menu/chat/ChatLine.h"

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {
namespace {

constexpr Color kOwnColor{0.72f, 0.95f, 1, 1};

} // namespace

void ChatLine::Describe(Type<ChatLine>& a_type)
{
    a_type.Field("playerName", &ChatLine::playerName);
    a_type.Field("messageText", &ChatLine::messageText);
    a_type.Field("ownMark", &ChatLine::ownMark);
}

void ChatLine::SetLine(const ChatManager::Message& a_message)
{
    m_playerGuid = a_message.playerGuid;
    const bool isOwn = m_playerGuid == Self().Guid();
    playerName->SetLiteral(a_message.playerName);
    messageText->SetLiteral(a_message.data);
    // Both colours and the mark are assigned in either case, since a line is refilled with other
    // messages and must lose the look of an own one.
    playerName->color = messageText->color = isOwn ? kOwnColor : kWhite;
    ownMark->SetActive(isOwn);
}

} // namespace cb
