// The running program: the window, the stage, and the loop that drives one and draws it in the other.
#pragma once

#include "engine/platform/Window.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Stage.h"

namespace cb {

class GraphicsDevice;

enum class EDisplay : uint8_t {
    Window,
    Headless, // draws only for Capture, off screen, and leaves the process's signals alone
};

class Application : public Object {
public:
    static constexpr int kFramesPerSecond = 60;

    // The clock must outlive the application. Throws when there can be no window.
    Application(const Clock& a_clock, WindowSettings a_window, EDisplay a_display = EDisplay::Window);
    ~Application() override;

    // Throws when there is none.
    static Application& Current();

    Stage& GetStage() { return m_stage; }

    // Steps at the frame rate until the window is closed, the process is told to end, or Quit is called.
    void Run();
    // Takes the window's events and, unless paused, plays one frame. It never waits.
    void Step();

    // Ends Run after the frame under way.
    void Quit() { m_isQuitting = true; }
    bool IsQuitting() const { return m_isQuitting; }

    // Minimising the window pauses, and restoring it resumes.
    void SetPaused(bool a_isPaused);
    bool IsPaused() const { return m_isPaused; }

    void Resize(Vec2i a_size);

    // The whole window, drawn as the scene is now.
    Bitmap Capture();
    // The pages that the graphics device holds now.
    size_t UploadedTextureCount() const;

    Signal<bool> OnPauseChanged;
    // Raised as Run ends, while the scene still exists.
    Signal<> OnQuit;

private:
    // Keeps SDL's video running for longer than everything declared after it.
    struct Video {
        explicit Video(EDisplay a_display);
        Video(const Video&) = delete;
        ~Video();
    };

    void OpenWindow();
    void TakeEvents();
    void Draw();

    Video m_video;
    WindowSettings m_settings;
    std::unique_ptr<Window> m_window;
    std::unique_ptr<GraphicsDevice> m_device;
    SceneRenderer m_renderer;
    DrawList m_drawList;
    Stage m_stage;
    bool m_isPaused = false;
    bool m_isQuitting = false;
};

} // namespace cb
