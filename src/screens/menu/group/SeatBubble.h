// The speech bubble of a seat in the group bar. To change its text it closes and opens again.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class LocalizedText;

class SeatBubble : public Component {
public:
    struct Speech {
        std::string key;
        std::string param;

        bool operator==(const Speech&) const = default;
    };

    static void Describe(Type<SeatBubble>& a_type);

    // Nothing closes it.
    void SetPopover(const std::optional<Speech>& a_speech);

    Ref<LocalizedText> infoPopoverText;

private:
    void OnPopoverAnimEnd();
    void ScaleTo(float a_scale);

    std::optional<Speech> m_speech; // What it shows, or is about to.
    bool m_isQueued = false;        // The speech waits for the bubble to close.
};

} // namespace cb
