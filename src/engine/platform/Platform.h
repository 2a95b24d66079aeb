// What the game asks of the desktop around it.
#pragma once

#include <functional>
#include <string>

namespace cb {

class Platform {
public:
    static std::string Clipboard();
    static void SetClipboard(const std::string& a_text);

    // Shows a web page in the user's browser, or starts an e-mail. Any other kind of address is refused, and so is
    // every address when there is no display.
    static bool OpenUrl(const std::string& a_url);
    // Receives the addresses in place of the browser; an empty function brings the browser back.
    static void SetUrlOpener(std::function<bool(const std::string&)> a_opener);

    // The user's language, such as "fr"; empty when it is not known.
    static std::string SystemLanguage();

    static void KeepScreenAwake(bool a_isAwake);

    // False without a window, and for one that is drawn off screen.
    static bool HasDisplay();
};

} // namespace cb
