// The game of one client, played one frame at a time.
#pragma once

#include "engine/base/FunctionRef.h"
#include "tools/drive/Messages.h"
#include "tools/drive/client/DriveClock.h"
#include "tools/drive/client/LogWatch.h"

#include <memory>

namespace cb {
class Game;
}

namespace cb::drive {

// Why something is not yet as the journey wants it; nothing once it is.
using Obstacle = std::optional<std::string>;

class Session {
public:
    explicit Session(const ClientSetup& a_setup);
    ~Session();

    void BeginRequest(const Request& a_request);
    // Whether frames may follow each other without waiting for their time, where nothing waits on the network.
    void SetHurries(bool a_hurries) { m_hurries = a_hurries; }

    // The seconds until the next frame is due in real time.
    double TimeToNextFrame() const;
    // Plays a frame now, and checks nothing: for the time between two requests.
    void PlayFrame();

    // These play frames at their due time or sooner, and throw StepFailure when the game has complained.
    void Step();
    void Pass(double a_seconds);
    // Also throws, with the last obstacle, when the request's time is up.
    void Await(FunctionRef<Obstacle()> a_check);

    // Throws StepFailure unless the journey has allowed it.
    void Complain(const std::string& a_complaint) const;
    void CheckLog();

    // Ends the game as closing its window does.
    void Quit();

    // Saves a picture of the window, and returns where.
    std::string SaveShot(const std::string& a_name) const;
    std::string RecentLog() const { return m_log.Recent(); }
    const std::string& LastOpenedUrl() const { return m_lastOpenedUrl; }

private:
    std::string m_shotsFolder;
    std::string m_lastOpenedUrl;
    LogWatch m_log;
    SystemClock m_machine;
    DriveClock m_clock;
    std::unique_ptr<Game> m_game;

    Request m_request;
    double m_frameStart = 0; // on the machine's clock
    double m_hurryLeft = 0;  // the seconds of game time that may still be hurried through
    bool m_hurries = true;
};

} // namespace cb::drive
