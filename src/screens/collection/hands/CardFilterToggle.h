// The button that keeps the collection to one archetype, and the bubble that names it.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class ClipPlayer;
class Image;

class CardFilterToggle : public Component {
public:
    static void Describe(Type<CardFilterToggle>& a_type);

    void UpdateVisual(bool a_isActive);
    // The bubble opens, stays a moment and closes by itself.
    void DisplayInfo();
    // Skips to its closing.
    void HideInfo();
    void ResetInfo();

    Ref<Image> icon;
    Ref<ClipPlayer> anim; // On the bubble.

private:
    void OnClick();
};

} // namespace cb
