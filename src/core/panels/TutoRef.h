// On a panel's node: the elements that the tutorial can point at, and the groups of buttons that it can disable.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace cb {

class AnchoredRect;
class Button;

class TutoRef : public Component {
public:
    struct Object {
        static void Describe(Type<Object>& a_type);

        std::string name;
        Ref<AnchoredRect> rectTransform;
        std::string audioToPlayAfterClick; // An entry of the sound bank, or empty.
        std::string uiPanelName;           // Filled in when the panel is created.
    };

    struct Button {
        static void Describe(Type<Button>& a_type);

        std::string name;
        std::vector<Ref<cb::Button>> buttons;
        std::string uiPanelName;
    };

    static void Describe(Type<TutoRef>& a_type);

    std::vector<Object> objects;
    std::vector<Button> buttons;
};

} // namespace cb
