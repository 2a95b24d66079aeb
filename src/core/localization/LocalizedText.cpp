#include "core/localization/LocalizedText.h"

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace cb {

void LocalizedText::Describe(Type<LocalizedText>& a_type)
{
    a_type.Optional("textComponent", &LocalizedText::m_textComponent);
    a_type.Field("key", &LocalizedText::key);
    // Described so that a copy shows what its original shows.
    a_type.Field("params", &LocalizedText::m_params);
    a_type.Field("localized", &LocalizedText::m_localized);
}

Text& LocalizedText::TextComponent() const
{
    return Require(FindTextComponent());
}

Text* LocalizedText::FindTextComponent() const
{
    return m_textComponent ? m_textComponent.Get() : GetNode().Get<Text>();
}

void LocalizedText::SetKey(std::string_view a_key, LocParams a_params)
{
    key = a_key;
    m_params = std::move(a_params);
    m_localized = true;
    RefreshLoc();
}

void LocalizedText::SetText(std::string_view a_text)
{
    m_localized = false;
    TextComponent().SetText(a_text);
}

// Without a Text there is nothing to show, and a change of language goes on to the other widgets.
void LocalizedText::RefreshLoc()
{
    if (Text* text = FindTextComponent(); text && m_localized)
        text->SetText(m_params.empty() ? Loc(key) : Loc(key, m_params));
}

void LocalizedText::OnEnable()
{
    LocalizationManager::Instance().OnLanguageChange.Connect(*this, &LocalizedText::RefreshLoc);
    Localize();
}

void LocalizedText::Localize()
{
    if (const Text* text = FindTextComponent(); text && key.empty() && m_localized)
        key = text->GetText();
    // A label without a key leaves alone what is written straight into its Text.
    if (!key.empty())
        RefreshLoc();
}

void LocalizedText::OnDisable()
{
    LocalizationManager::Instance().OnLanguageChange.Disconnect(*this);
}

} // namespace cb
