// A control that shows one of several texts, and unfolds the list of them to choose from.
#pragma once

#include "engine/ui/Control.h"

namespace cb {

class ScrollView;
class Text;
class Toggle;

class Dropdown : public Control, public ClickHandler {
public:
    static void Describe(Type<Dropdown>& a_type);

    const std::vector<std::string>& Options() const { return m_options; }
    // Keeps the index where the new list allows, and announces nothing.
    void SetOptions(std::vector<std::string> a_options);
    void AddOption(std::string a_option);
    void ClearOptions() { SetOptions({}); }

    int GetValue() const { return m_value; }
    void SetValue(int a_index, ENotify a_notify = ENotify::Yes);

    void Open();
    void Close();
    void OnPointerClick(const PointerEvent& a_event) override;

    ActionList onChange; // given the new index
    Signal<int> changed;

    Ref<Text> caption;
    Ref<AnchoredRect> list; // hidden until it is opened; hangs under this rectangle, or over it for lack of room
    Ref<ScrollView> listView;
    Ref<Toggle> itemTemplate; // its copies are named Option_0, Option_1 ...
    float maxListHeight = 320;

protected:
    void OnEnable() override { ShowCaption(); }
    void OnDisable() override;

private:
    void ShowCaption();
    void PlaceList();

    std::vector<std::string> m_options;
    int m_value = 0;
    std::vector<Ref<Toggle>> m_items;
};

} // namespace cb
