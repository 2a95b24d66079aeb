// The rectangles whose layout is out of date. A frame in which nothing changed finds it empty.
#pragma once

#include "engine/ui/AnchoredRect.h"

namespace cb {

class LayoutQueue : public Object {
public:
    static LayoutQueue& Current();

    // Lays out the outermost layout that the rectangle is part of, and all that is active below it.
    static void Rebuild(AnchoredRect& a_rect);

    void Add(AnchoredRect& a_rect);
    bool IsEmpty() const { return m_waiting.empty(); }
    // Brings every layout up to date now, rather than before the frame is drawn.
    void Flush();

private:
    std::vector<Ref<AnchoredRect>> m_waiting;
    std::vector<Ref<AnchoredRect>> m_running;
};

} // namespace cb
