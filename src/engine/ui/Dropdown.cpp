/*
 * Builds its rows only while the list is unfolded: opening copies a template toggle for each
 * option, and closing destroys the copies. A non-empty m_items is what marks the list as open. A
 * chosen row closes the list and goes through SetValue, which clamps the index, refreshes the
 * caption and announces a real change.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Type.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace cb {

void Dropdown::Describe(Type<Dropdown>& a_type)
{
    a_type.Base<Control>();
    a_type.Field("options", &Dropdown::m_options);
    a_type.Field("value", &Dropdown::m_value);
    a_type.Field("onChange", &Dropdown::onChange);
    a_type.Field("caption", &Dropdown::caption);
    a_type.Field("list", &Dropdown::list);
    a_type.Field("listView", &Dropdown::listView);
    a_type.Field("itemTemplate", &Dropdown::itemTemplate);
    a_type.Field("maxListHeight", &Dropdown::maxListHeight);
    a_type.Action("CloseList", &Dropdown::Close);
}

void Dropdown::SetOptions(std::vector<std::string> a_options)
{
    // Open rows carry indices into the old options, so they must go before the options are
    // replaced.
    Close();
    m_options = std::move(a_options);
    SetValue(m_value, ENotify::No);
}

void Dropdown::AddOption(std::string a_option)
{
    m_options.push_back(std::move(a_option));
    ShowCaption();
}

void Dropdown::SetValue(int a_index, ENotify a_notify)
{
    // With three options, 7 becomes 2 and -4 becomes 0. Without options the upper bound is -1, and
    // the outer max still gives 0.
    const int index = std::max(0, std::min(a_index, static_cast<int>(m_options.size()) - 1));
    const bool isNew = std::exchange(m_value, index) != index;
    ShowCaption();
    if (isNew && a_notify == ENotify::Yes) {
        onChange.Invoke(index);
        changed.Emit(index);
    }
}

void Dropdown::Open()
{
    if (m_options.empty() || !m_items.empty())
        return;
    for (int index = 0; index < static_cast<int>(m_options.size()); ++index) {
        Toggle& item = Instantiate(*itemTemplate, itemTemplate->GetNode().Parent());
        item.GetNode().SetName("Option_" + std::to_string(index));
        Require(item.GetNode().GetInChildren<Text>()).SetText(m_options[index]);
        item.SetOn(index == m_value, ENotify::No);
        item.changed.Connect(*this, [this, index] {
            // Comes first, so that a listener to the new value finds the list closed.
            Close();
            SetValue(index);
        });
        item.SetActive(true);
        m_items.emplace_back(&item);
    }
    list->SetActive(true);
    PlaceList();
    listView->ScrollToTop();
    // The value field is bound without SetValue's clamping, so the index is limited here too.
    listView->Reveal(m_items[std::min<size_t>(m_value, m_items.size() - 1)]->GetRect());
}

void Dropdown::Close()
{
    list->SetActive(false);
    // m_items is emptied before the first row is destroyed, so a nested Close finds nothing left
    // to do.
    for (Toggle* item : std::exchange(m_items, {})) {
        if (item) {
            item->SetActive(false);
            item->GetNode().Destroy();
        }
    }
}

// A press on the open list that nothing in it took also arrives here, and changes nothing.
void Dropdown::OnPointerClick(const PointerEvent&)
{
    if (IsOperable() && m_items.empty()) {
        PlaySound();
        Open();
    }
}

void Dropdown::OnDisable()
{
    Control::OnDisable();
    Close();
}

void Dropdown::ShowCaption()
{
    caption->SetText(static_cast<size_t>(m_value) < m_options.size() ? m_options[m_value] : "");
}

void Dropdown::PlaceList()
{
    list->RebuildLayout();
    const AnchoredRect& items = *listView->content;
    const float frame = list->Height() - items.ParentRect().Height();
    // The frame is what the list adds around its viewport. A list of 200 with a viewport of 180
    // has a frame of 20, so rows of 240 ask for 260.
    const float height = std::min(items.Height() + frame, maxListHeight);
    const Rect own = GetRect().LocalRect();
    list->Place(kAxisY, own.min.y - height, height);
    if (list->ScreenRect().min.y < 0)
        list->Place(kAxisY, own.max.y, height);
}

} // namespace cb
