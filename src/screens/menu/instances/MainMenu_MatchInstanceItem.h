// One open custom match, as a row.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "playerdata/records/MatchRecords.h"

namespace cb {

// Holds a row's parts together with its own copy of the match it shows. The list fills it through
// SetData and later finds the match again by data.id, while browser leads back from a click to the
// list.
class Image;
class MainMenu_MatchInstanceSelection;
class Text;

class MainMenu_MatchInstanceItem : public Component {
public:
    static void Describe(Type<MainMenu_MatchInstanceItem>& a_type);

    // Leaves the row unselected.
    void SetData(const MatchInstance& a_instance);
    void ShowSelection(bool a_value);
    void OnClick();

    Ref<MainMenu_MatchInstanceSelection> browser;
    Ref<Text> titleText;
    Ref<Text> gametypeText;
    Ref<Text> gametypeCategoryText;
    Ref<Text> mapText;
    Ref<Text> playerCountText;
    Ref<Image> backgroundImage;
    Color selectedColor{0.5f, 0.5f, 0.5f, 1};
    Color unselectedColor = kWhite;
    MatchInstance data;
};

} // namespace cb
