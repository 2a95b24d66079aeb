/*
 * Keeps an index into a list of localisation keys and shows the selected one. The arrows go
 * through Step, which changes the index at once but may delay the announcement; SetValue alone
 * changes only the index and the label.
 */
#include "core/widgets/CyclicButton.h"

#include "core/containers/IListExtensions.h"
#include "core/localization/LocalizedText.h"
#include "engine/scene/Type.h"

namespace cb {

void CyclicButton::Describe(Type<CyclicButton>& a_type)
{
    a_type.Optional("text", &CyclicButton::text);
    a_type.Field("keys", &CyclicButton::keys);
    a_type.Field("delayedEventTiming", &CyclicButton::delayedEventTiming);
    a_type.Field("onClicked", &CyclicButton::onClicked);
    a_type.Action("OnNext", &CyclicButton::OnNext);
    a_type.Action("OnPrevious", &CyclicButton::OnPrevious);
}

void CyclicButton::SetValue(int a_value)
{
    // The remainder of a negative number is negative in C++, hence the second step: with 3
    // options, -1 becomes (-1 + 3) % 3 = 2.
    m_value = keys.empty() ? 1 : (a_value % Count() + Count()) % Count();
    RefreshLabel();
}

std::string CyclicButton::GetSelectedKey() const
{
    return IListExtensions::InBounds(keys, m_value) ? keys[m_value] : "";
}

void CyclicButton::AddOptions(const std::vector<std::string>& a_keys)
{
    // The index stays as it was, but the label may change if it now falls within the options.
    keys.insert(keys.end(), a_keys.begin(), a_keys.end());
    RefreshLabel();
}

void CyclicButton::ClearOptions()
{
    keys.clear();
    SetValue(0);
}

// The label follows the language by itself.
void CyclicButton::RefreshLabel()
{
    if (text)
        text->SetKey(GetSelectedKey());
}

void CyclicButton::Step(int a_direction)
{
    SetValue(m_value + a_direction);
    // Each tap drops the pending announcement and restarts the wait, so a quick series is
    // announced once.
    m_delayedInvokeRoutine.Stop();
    if (delayedEventTiming > 0)
        m_delayedInvokeRoutine = StartTask(AnnounceLater());
    else
        Announce();
}

Task CyclicButton::AnnounceLater()
{
    co_await WaitRealSeconds(delayedEventTiming);
    // Reads the index after the wait, so a SetValue made in the meantime is what gets announced.
    Announce();
}

void CyclicButton::Announce()
{
    onClicked.Invoke(m_value);
    OnClicked.Emit(m_value);
}

} // namespace cb
