/*
 * Wraps SDL's clipboard, address, language and screen saver calls as static functions. The one
 * piece of state is the opener that can stand in for the browser; OpenUrl consults it after
 * checking the kind of address.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <memory>

namespace cb {

namespace {

std::function<bool(const std::string&)> urlOpener;

} // namespace

std::string Platform::Clipboard()
{
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    // SDL allocates the text, so it is copied out before SDL_free runs.
    return text ? text.get() : "";
}

void Platform::SetClipboard(const std::string& a_text)
{
    SDL_SetClipboardText(a_text.c_str());
}

bool Platform::OpenUrl(const std::string& a_url)
{
    // Addresses can come from a server, and the desktop would as readily open a local file or start a program.
    if (!a_url.starts_with("https://") && !a_url.starts_with("http://") && !a_url.starts_with("mailto:"))
        return false;
    // A set opener works without a display too.
    if (urlOpener)
        return urlOpener(a_url);
    return HasDisplay() && SDL_OpenURL(a_url.c_str()) == 0;
}

void Platform::SetUrlOpener(std::function<bool(const std::string&)> a_opener)
{
    urlOpener = std::move(a_opener);
}

std::string Platform::SystemLanguage()
{
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends the list with an entry whose language is null, so an empty list is also caught
    // here.
    return locales && locales->language ? locales->language : "";
}

void Platform::KeepScreenAwake(bool a_isAwake)
{
    if (a_isAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Platform::HasDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

} // namespace cb
