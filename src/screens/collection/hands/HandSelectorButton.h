// The button of one of the player's hands, which has a look for when that hand is the active one.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class HandSelectorButton : public Component {
public:
    static void Describe(Type<HandSelectorButton>& a_type);

    void SetSelected(bool a_isSelected);

    Ref<Node> selectedText;
    Ref<Node> unselectedText;
};

} // namespace cb
