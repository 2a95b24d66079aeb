// Shows the whole map, and where cards can be played on it, for as long as it is held down.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace cb {

class StratMapButton : public Component, public PressHandler {
public:
    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerUp(const PointerEvent&) override { Close(); }

private:
    void OnDisable() override { Close(); }
    void Close();

    bool m_isHeld = false;
};

} // namespace cb
