// What the player's data and the server's answers ask of the group, clan and chat screens. Each interface is
// implemented by the panel it names, and found with UIManager::FindPanel: a panel that is not loaded is skipped.
#pragma once

#include "playerdata/clan/ChatManager.h"
#include "playerdata/records/ClanRecords.h"

#include <deque>
#include <memory>
#include <vector>

namespace cb {

class Clan;

// "MainMenuTabPanel", on behalf of its spectator widget.
class SpectatorView {
public:
    virtual ~SpectatorView() = default;
    virtual void ShowSpectatorPanel(bool a_shown) = 0;
    virtual void RefreshGroup() = 0;
};

// "ClanInfoPopupPanel"
class ClanInfoView {
public:
    virtual ~ClanInfoView() = default;
    virtual void UpdateClanInfo(const std::shared_ptr<Clan>& a_clan) = 0;
};

// "ClanTabPanel", on behalf of its sub-tabs.
class ClanTabView {
public:
    virtual ~ClanTabView() = default;
    virtual void UpdateOwnClanInfo(const std::shared_ptr<Clan>& a_clan) = 0;
    virtual void UpdateClanList(const std::vector<ClanSummary>& a_clans) = 0;
};

// "ChatPanel"
class ChatView {
public:
    virtual ~ChatView() = default;
    // Oldest first.
    virtual void UpdateMessages(const std::deque<ChatManager::Message>& a_messages) = 0;
};

// "NavBarPanel"
class ChatBadgeView {
public:
    virtual ~ChatBadgeView() = default;
    virtual void OnChatMessageReceived() = 0;
};

} // namespace cb
