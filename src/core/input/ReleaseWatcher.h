// Notices the frame in which the last finger has left the screen.
#pragma once

#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace cb {

class ReleaseWatcher {
public:
    // To call once a frame. A touch that ends in this frame no longer counts, so the tap on a button that starts the
    // watching is not taken for a release.
    bool WasReleased()
    {
        const bool isTouching = !std::ranges::all_of(Input::Touches(), &Touch::IsOver);
        return std::exchange(m_wasTouching, isTouching) && !isTouching;
    }

    void Reset() { m_wasTouching = false; }

private:
    bool m_wasTouching = false;
};

} // namespace cb
