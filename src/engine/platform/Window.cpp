/*
 * Opens an SDL window with an OpenGL ES 3.0 context and passes its pixel size and density on to
 * Screen. The constructor sets the context's attributes and then opens the window; Resize either
 * changes that window or, without a display, opens another around the same context.
 */
#include "engine/platform/Window.h"

#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"

#include <SDL.h>

#include <stdexcept>

namespace cb {

namespace {

constexpr Vec2i kSmallestSize{640, 360};

[[noreturn]] void Fail(const std::string& a_what)
{
    throw std::runtime_error(a_what + ": " + SDL_GetError());
}

} // namespace

Window::Window(WindowSettings a_settings)
    : m_settings(std::move(a_settings)), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext)
{
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before Open.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Open();
}

void Window::Open()
{
    const uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                           (m_settings.isFullscreen && Platform::HasDisplay() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window.reset(SDL_CreateWindow(m_settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    m_settings.size.x, m_settings.size.y, flags));
    if (!m_window)
        Fail("The window could not be opened");
    // A context from an earlier window is kept, and with it the textures and shaders made in it;
    // it only has to be made current on the new window.
    if (!m_context)
        m_context.reset(SDL_GL_CreateContext(m_window.get()));
    if (!m_context || SDL_GL_MakeCurrent(m_window.get(), m_context.get()) != 0)
        Fail("OpenGL ES 3.0 is not available");

    if (Platform::HasDisplay()) {
        // A window asked for at 320 by 200 keeps that as its minimum instead of being forced up to
        // 640 by 360.
        const Vec2i smallest = glm::min(kSmallestSize, m_settings.size);
        SDL_SetWindowMinimumSize(m_window.get(), smallest.x, smallest.y);
        SDL_GL_SetSwapInterval(1);
    }
    ReadMetrics();
}

void Window::Resize(Vec2i a_size)
{
    m_settings.size = a_size;
    if (Platform::HasDisplay())
        SDL_SetWindowSize(m_window.get(), a_size.x, a_size.y);
    else
        Open(); // an off-screen surface keeps the size that it was made with
    ReadMetrics();
}

void Window::ToggleFullscreen()
{
    // The desktop fullscreen flag contains this bit, so the test recognises both kinds of
    // fullscreen.
    const bool isFullscreen = (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(m_window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::ReadMetrics() const
{
    Vec2i pixels{0};
    // On a high density display this is larger than the window's size, which is not counted in
    // pixels.
    SDL_GL_GetDrawableSize(m_window.get(), &pixels.x, &pixels.y);
    Screen::SetWindowSize(pixels);

    float dpi = 0;
    // When the density cannot be read, Screen keeps its earlier value.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window.get()), nullptr, nullptr, &dpi) == 0 && dpi > 0)
        Screen::SetDpi(dpi);
}

void Window::Present() const
{
    SDL_GL_SwapWindow(m_window.get());
}

} // namespace cb
