/*
 * The options of the dropdown stand in the order of the keys, so a selected index leads back to
 * its key. Adding, clearing, enabling and a change of language all rebuild the whole list through
 * RefreshLoc. On a node without a dropdown the keys are still kept, but nothing is shown.
 */
#include "core/localization/LocalizedDropdown.h"

#include "core/containers/IListExtensions.h"
#include "core/localization/LocalizationManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/Dropdown.h"

namespace cb {

void LocalizedDropdown::Describe(Type<LocalizedDropdown>& a_type)
{
    a_type.Field("keys", &LocalizedDropdown::keys);
}

Dropdown* LocalizedDropdown::DropdownComponent() const
{
    return GetNode().Get<Dropdown>();
}

void LocalizedDropdown::AddOptions(const std::vector<std::string>& a_keys)
{
    keys.insert(keys.end(), a_keys.begin(), a_keys.end());
    RefreshLoc();
}

void LocalizedDropdown::ClearOptions()
{
    keys.clear();
    RefreshLoc();
}

int LocalizedDropdown::GetSelectedValue() const
{
    const Dropdown* dropdown = DropdownComponent();
    return dropdown ? dropdown->GetValue() : 0;
}

void LocalizedDropdown::SetValue(int a_value)
{
    if (Dropdown* dropdown = DropdownComponent())
        dropdown->SetValue(a_value);
}

std::string LocalizedDropdown::GetSelectedKey() const
{
    const int index = GetSelectedValue();
    // The dropdown is checked again because GetSelectedValue gives 0 without one, which would
    // otherwise pick the first key.
    return DropdownComponent() && IListExtensions::InBounds(keys, index) ? keys[index] : "";
}

void LocalizedDropdown::RefreshLoc()
{
    Dropdown* dropdown = DropdownComponent();
    if (!dropdown)
        return;
    std::vector<std::string> options;
    for (const std::string& key : keys)
        options.push_back(Loc(key));
    dropdown->SetOptions(std::move(options));
}

void LocalizedDropdown::OnEnable()
{
    LocalizationManager::Instance().OnLanguageChange.Connect(*this, &LocalizedDropdown::RefreshLoc);
    // Catches up with a language change or new keys that came while this was not connected.
    RefreshLoc();
}

void LocalizedDropdown::OnDisable()
{
    LocalizationManager::Instance().OnLanguageChange.Disconnect(*this);
}

} // namespace cb
