// The whole client: its storage, its engine and its core. Making one starts the game on the splash screen.
#pragma once

#include "core/Config.h"
#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/storage/Storage.h"

namespace cb {

class Game : public Object {
public:
    // The clock must outlive the game. Throws when there can be no window, data folder or built-in content.
    Game(const Clock& a_clock, Config a_config, StorageFolders a_folders, WindowSettings a_window, EDisplay a_display);
    // Quits as closing the window does.
    ~Game() override;

    // To run it, or to step it frame by frame.
    Application& App() { return m_application; }

private:
    Storage m_storage;
    LogSink m_crashReporter;
    Application m_application;
};

} // namespace cb
