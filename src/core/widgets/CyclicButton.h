// A selector that steps through localised options with two arrows, and announces its choice once the taps have stopped.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"

namespace cb {

class LocalizedText;

class CyclicButton : public Component {
public:
    static void Describe(Type<CyclicButton>& a_type);

    // Wraps around, and announces nothing. Without options the index becomes 1, so a selector that is cleared and
    // filled again shows its second option.
    void SetValue(int a_value);
    int GetSelectedValue() const { return m_value; }
    // Empty when the index is outside the options.
    std::string GetSelectedKey() const;
    int Count() const { return static_cast<int>(keys.size()); }

    void AddOptions(const std::vector<std::string>& a_keys);
    void ClearOptions();

    void OnNext() { Step(1); }
    void OnPrevious() { Step(-1); }

    Ref<LocalizedText> text;
    std::vector<std::string> keys;
    float delayedEventTiming = 0.4f; // Real seconds.

    // Both receive the index: the first from content, the second from code.
    ActionList onClicked;
    Signal<int> OnClicked;

private:
    void OnEnable() override { RefreshLabel(); }
    void RefreshLabel();
    void Step(int a_direction);
    Task AnnounceLater();
    void Announce();

    int m_value = 0;
    TaskHandle m_delayedInvokeRoutine;
};

} // namespace cb
