#include "engine/Application.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/Log.h"
#include "engine/input/WindowInput.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <chrono>
#include <malloc.h>
#include <thread>

namespace cb {

namespace {

// While paused, how long the window's events and a request to quit that comes as a signal may wait. The loop sleeps
// rather than wait on the window's events, which some video drivers can only do by polling every millisecond.
constexpr auto kIdleWait = std::chrono::milliseconds(100);

constexpr int kLargeBlockBytes = 256 * 1024;

Application* current = nullptr;

bool IsFullscreenKey(const SDL_KeyboardEvent& a_key)
{
    return a_key.keysym.sym == SDLK_F11 || (a_key.keysym.sym == SDLK_RETURN && (a_key.keysym.mod & KMOD_LALT) != 0);
}

} // namespace

Application::Video::Video(EDisplay a_display)
{
    if (a_display == EDisplay::Headless) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("There is no display to draw on: ") + SDL_GetError());

    // Typing is turned on by the fields that take it.
    SDL_StopTextInput();
}

Application::Video::~Video()
{
    SDL_Quit();
}

Application::Application(const Clock& a_clock, WindowSettings a_window, EDisplay a_display)
    : m_video(a_display), m_settings(std::move(a_window)), m_stage(a_clock)
{
    // Pages, sounds and scenes come and go in large blocks. A fixed threshold keeps each of them in a mapping of its
    // own, given back to the system when it is freed, where the allocator would otherwise raise the threshold and keep
    // the memory of a match's pages for the menus.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    Screen::SetWindowSize(m_settings.size);
    UiSystem::Current();
    if (a_display == EDisplay::Window) {
        OpenWindow();
        AudioDevice::Current().Open(EAudioOutput::Speakers);
        OnPauseChanged.Connect(AudioDevice::Current(), &AudioDevice::SetSuspended);
        m_stage.On(EPhase::Draw).Connect(*this, [this] {
            Draw();
            m_window->Present();
        });
    }
    current = this;
}

Application::~Application()
{
    m_stage.Clear();
    current = nullptr;
}

Application& Application::Current()
{
    return Require(current);
}

void Application::Run()
{
    using Steady = std::chrono::steady_clock;
    constexpr auto kFrame = Steady::duration(std::chrono::seconds(1)) / kFramesPerSecond;

    Steady::time_point due = Steady::now();
    while (!m_isQuitting) {
        Step();
        if (m_isPaused && !m_isQuitting)
            std::this_thread::sleep_for(kIdleWait);

        // Counting from when the frame was due keeps the rate exact; time lost to a slow frame is not made up.
        due = std::max(due + kFrame, Steady::now());
        std::this_thread::sleep_until(due);
    }
    Guarded("Quit", [this] { OnQuit.Emit(); });
}

void Application::Step()
{
    TakeEvents();
    if (!m_isPaused)
        m_stage.Step();
}

void Application::SetPaused(bool a_isPaused)
{
    if (std::exchange(m_isPaused, a_isPaused) != a_isPaused)
        Guarded("Pause", [&] { OnPauseChanged.Emit(a_isPaused); });
}

void Application::Resize(Vec2i a_size)
{
    m_settings.size = a_size;
    if (m_window)
        m_window->Resize(a_size);
    else
        Screen::SetWindowSize(a_size);
}

size_t Application::UploadedTextureCount() const
{
    return m_device->UploadedTextureCount();
}

Bitmap Application::Capture()
{
    if (!m_window)
        OpenWindow();
    Draw();
    return m_device->ReadPixels(Screen::WindowSize());
}

void Application::OpenWindow()
{
    m_window = std::make_unique<Window>(m_settings);
    m_device = std::make_unique<GraphicsDevice>();
    m_drawList.SetTexturesPerCall(m_device->TexturesPerCall());
}

void Application::TakeEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Quit();
        } else if (event.type == SDL_KEYDOWN && IsFullscreenKey(event.key)) {
            if (m_window && !event.key.repeat)
                m_window->ToggleFullscreen();
            continue;
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                if (m_window)
                    m_window->ReadMetrics();
                break;
            default:
                break;
            }
        }
        PostWindowEvent(event);
    }
}

void Application::Draw()
{
    m_renderer.Build(m_drawList);
    m_device->Draw(m_drawList, Screen::Offset());
}

} // namespace cb
