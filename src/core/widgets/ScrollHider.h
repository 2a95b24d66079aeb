// Makes the entries of a list transparent, and so free to draw, while they are far outside its view.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class AnchoredRect;
class CanvasGroup;

// It goes on the list's content. Bind the scroll view's onScroll to OnScroll.
class ScrollHider : public Component {
public:
    static void Describe(Type<ScrollHider>& a_type);

    // Collects the active canvas groups; to call after the list is rebuilt.
    void UpdateArray();
    void OnScroll();

    Ref<AnchoredRect> rectMask;

private:
    std::vector<Ref<CanvasGroup>> m_array;
};

} // namespace cb
