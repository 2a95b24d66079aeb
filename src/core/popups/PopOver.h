// A bubble that opens on a tap and closes when the next touch is released.
#pragma once

#include "core/input/ReleaseWatcher.h"
#include "engine/scene/Component.h"

namespace cb {

class PopOver : public Component {
public:
    enum class EAnimationType { None, Scale };

    static void Describe(Type<PopOver>& a_type);

    void PopOverClick();
    void Display(bool a_value);
    bool IsOpen() const { return m_isPopOverActive; }

    EAnimationType animType = EAnimationType::None;
    float animDuration = 0.2f;

private:
    void Update() override;

    ReleaseWatcher m_touches;
    double m_ignoreUpdateUntil = 0; // Real time: the tap that opens the bubble must not close it.
    bool m_isPopOverActive = false;
};

} // namespace cb
