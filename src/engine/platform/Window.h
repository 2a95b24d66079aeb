// The game's window and its OpenGL ES context. It keeps Screen up to date.
#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace cb {

struct WindowSettings {
    std::string title;
    Vec2i size{1280, 720};
    bool isFullscreen = false;
};

class Window {
public:
    // Video must have been started. Throws when there can be no window or no context.
    explicit Window(WindowSettings a_settings);

    void Resize(Vec2i a_size);
    void ToggleFullscreen();
    // To call when the window has changed size or display.
    void ReadMetrics() const;
    void Present() const;

private:
    void Open();

    WindowSettings m_settings;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
};

} // namespace cb
