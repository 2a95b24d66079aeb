// One match as a row: its map, its name, its team format and the player's rank in it.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/TempStorage.h"

namespace cb {

class Image;
class LocalizedText;
class Text;

class MainMenu_MatchItem : public Component {
public:
    static void Describe(Type<MainMenu_MatchItem>& a_type);

    // Sets the match and refreshes.
    void Show(std::shared_ptr<TempStorage::MatchInfo> a_matchInfo);
    // Nothing without a match.
    void RefreshUI();
    void SetActivationState(bool a_value);
    // Opens the detail pop-up, without its Play button.
    void DisplayDetail();

    Ref<Image> selection;
    Ref<Image> mapPreview;
    Ref<LocalizedText> matchName;
    Ref<LocalizedText> option;
    Ref<Node> rankObj;
    Ref<Text> rank;
    Ref<Image> rankIcon;
    bool activeItem = false;
    std::shared_ptr<TempStorage::MatchInfo> matchInfo;
};

} // namespace cb
