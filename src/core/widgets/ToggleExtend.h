// A toggle that flips when it is pressed rather than released, and tells of each press and release.
#pragma once

#include "engine/ui/Toggle.h"

namespace cb {

class ToggleExtend : public Toggle {
public:
    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerUp(const PointerEvent& a_event) override;
    void OnPointerClick(const PointerEvent&) override {}

    Signal<const PointerEvent&> OnPointerClickExtendAction;
    Signal<const PointerEvent&> OnPointerDownAction;
    Signal<const PointerEvent&> OnPointerUpAction;
};

} // namespace cb
