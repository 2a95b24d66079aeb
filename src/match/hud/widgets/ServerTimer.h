// A time in minutes and seconds that runs on the server's clock, up from an instant or down to it.
#pragma once

#include <cstdint>

namespace cb {

class Text;

struct ServerTimer {
    // Writes the time as it stands at a server time. A countdown stays at 0 once it is over.
    void Show(Text& a_text, int64_t a_serverTime) const;
    // The same for now, while the timer plays. A countdown stops by itself.
    void Tick(Text& a_text);

    bool isCounting = false;
    bool isPlaying = false;
    int64_t zeroTime = 0; // ms
};

} // namespace cb
