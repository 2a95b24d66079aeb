// Shows the text of a key, and shows it anew when the language changes.
#pragma once

#include "core/localization/LocalizationManager.h"
#include "engine/scene/Component.h"

namespace cb {

class Text;

// Without a key of its own, it takes what its Text holds as the key.
class LocalizedText : public Component {
public:
    static void Describe(Type<LocalizedText>& a_type);

    // A parameter that another player wrote goes through Literal first.
    void SetKey(std::string_view a_key, LocParams a_params = {});
    // Shows a text as it is, whatever the language.
    void SetText(std::string_view a_text);
    const std::string& GetKey() const { return key; }
    void RefreshLoc();
    // Shows the text of its key now, as it does once enabled, so that a hidden screen can be made ready to show.
    void Localize();

    // The Text that content names, or else the one on this node.
    Text& TextComponent() const;
    // The same, or null when there is neither.
    Text* FindTextComponent() const;

    std::string key;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Text> m_textComponent;
    LocParams m_params;
    bool m_localized = true;
};

} // namespace cb
