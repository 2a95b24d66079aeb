// A button that acts when it is pressed rather than released, and can fire an event on the bus.
#pragma once

#include "engine/ui/Button.h"

namespace cb {

class ButtonExtend : public Button {
public:
    static void Describe(Type<ButtonExtend>& a_type);

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerClick(const PointerEvent&) override {}

    std::string eventName; // Empty fires nothing.
    std::string strArg;
    int intArg = 0;
    float ftArg = 0;
};

} // namespace cb
