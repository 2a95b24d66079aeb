// The home screen's way into the story state.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class MainMenu_StoryButton : public Component {
public:
    static void Describe(Type<MainMenu_StoryButton>& a_type);

    void OnButtonPressed();
};

} // namespace cb
