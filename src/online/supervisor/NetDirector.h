// Keeps the network links alive. Others only say what they need; once a second this starts whatever is missing.
#pragma once

#include "core/Manager.h"
#include "online/supervisor/Backoff.h"

namespace cb {

// Implemented by the match mode.
class AbandonableMatch {
public:
    virtual ~AbandonableMatch() = default;

    // The supervisor is about to leave the mode, because the game server cannot be reached or will not let us in.
    virtual void SetExitReasonToError() = 0;
};

class NetDirector : public Manager {
public:
    void FixedManage() override;
    void ApplicationPause(bool a_paused) override;

    // A need that is declared is looked at at once.
    void RequestApiToken(bool a_needed);
    void RequestGamedata(bool a_needed);
    void RequestNotifier(bool a_needed);
    // All three.
    void RequestOnlineServices();
    // Withdrawing the need disconnects only when forced.
    void RequestGameConnection(bool a_needed, bool a_forceAction);

    void CheckAll();

private:
    void CheckApiToken();
    void CheckGamedata();
    void CheckNotifierConnection();
    void CheckGameConnection();
    void ConnectToGame();
    void CheckGameAuthentification();
    void ManageRetries();
    void HandleErrors() const;

    double m_nextCheckAt = 0; // real time
    bool m_needApiToken = false;
    bool m_needNotifierConnection = false;
    bool m_needGameConnection = false;
    Backoff m_apiToken;
    Backoff m_gamedata;
    Backoff m_notifier;
    Backoff m_gameConnection;
    Backoff m_gameAuth; // Only counted: the server's answer sets the pace.
};

} // namespace cb
