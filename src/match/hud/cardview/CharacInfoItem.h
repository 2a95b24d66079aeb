// One characteristic of a card: its icon, title and value, and what the next level adds.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "playerdata/records/CardRecords.h"

namespace cb {

class AnchoredRect;
class CharacInfoDisplayer;
class Image;
class LocalizedText;

// While it is held down, the characteristics that it is made of show in subCharacInfoDisplayer.
class CharacInfoItem : public Component, public PressHandler {
public:
    static void Describe(Type<CharacInfoItem>& a_type);

    // A level beyond the listed values shows the last of them.
    void SetInfo(const CardCharacInfo& a_info, int a_level);
    // Shows the difference, if there is one.
    void DisplayDiff(bool a_display);
    // Shows the word of that name, such as a kind of target, or else the text as it is.
    static void LocalizedCharacInfo(LocalizedText& a_label, const std::string& a_text);

    void OnPointerDown(const PointerEvent& a_event) override;
    void OnPointerUp(const PointerEvent& a_event) override;

    Ref<Image> icon;
    Ref<LocalizedText> title;
    Ref<LocalizedText> value;
    Ref<LocalizedText> diff;
    Ref<AnchoredRect> diffRctrsf;
    Ref<AnchoredRect> lvlUpBackgroundRctrsf;
    Ref<CharacInfoDisplayer> subCharacInfoDisplayer;
    bool hasDiffToDisplay = false;

private:
    void ShowValues(const std::string& a_unitKey);

    CardCharacInfo m_info;
    int m_level = 0;
};

} // namespace cb
