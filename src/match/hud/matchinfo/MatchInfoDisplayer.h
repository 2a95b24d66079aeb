// Describes one match of the catalogue, in the lobby and in the match detail pop-up.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "playerdata/TempStorage.h"

namespace cb {

class AnchoredRect;
class Image;
class LocalizedText;
class MatchDetailPopupPanel_Tiers;
class MatchInfoDisplayer_InfoItem;
class StoryStep;
class Text;

class GamemodeIcons;

class MatchInfoDisplayer : public Component {
public:
    static void Describe(Type<MatchInfoDisplayer>& a_type);

    // The step is null for a match outside the story. Nothing happens without a match.
    void SetData(const std::shared_ptr<TempStorage::MatchInfo>& a_matchInfo, const StoryStep* a_storyData);
    void RebuildLayout();

    std::vector<Ref<AnchoredRect>> rtrsfsToRefresh;
    Ref<LocalizedText> matchName; // optional
    Ref<Node> storyMark;          // optional; shown for a story step only
    Ref<Image> preview;           // optional
    Ref<LocalizedText> descText;  // optional
    Ref<Text> matchTypeText;      // optional
    std::vector<Ref<MatchInfoDisplayer_InfoItem>> infoItems;
    std::vector<Ref<MatchInfoDisplayer_InfoItem>> secondaryInfoItems;
    Ref<MatchDetailPopupPanel_Tiers> tiers; // optional
    std::vector<Ref<Image>> imagesToColorize;
    std::vector<Color> colorsPerDifficulty;
    Ref<Node> forcedHand;                              // optional
    std::shared_ptr<const GamemodeIcons> gamemodeData; // optional
    std::vector<Ref<Image>> gamemodeIcons;
    Ref<LocalizedText> gamemodeDesc; // optional
    Ref<Text> statText;              // optional

private:
    void ShowStep(const StoryStep* a_step);
    void ShowGamemode(const MatchRecord& a_match);
    void ShowBestResults(const TempStorage::MatchInfo& a_matchInfo);
};

} // namespace cb
