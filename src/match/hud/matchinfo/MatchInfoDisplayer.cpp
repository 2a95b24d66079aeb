/*
 * Writes one match, and its story step if there is one, into whichever widgets this instance has
 * been given. SetData drives it all: the step's title and colours, the game mode, the picture and
 * texts, the tiers, then the player's best results, with the layouts rebuilt at the end. Optional
 * widgets are tested before use, and the lists of widgets may be empty. What a new match lacks is
 * cleared, hidden or replaced by a dash, so that an instance can be filled again without keeping
 * parts of the match before.
 */
#include "match/hud/matchinfo/MatchInfoDisplayer.h"

#include "core/Core.h"
#include "core/EScoreUnit.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizedText.h"
#include "core/utility/GameUtility.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/GamemodeIcons.h"
#include "match/hud/matchinfo/MatchDetailPopupPanel_Tiers.h"
#include "match/hud/matchinfo/MatchInfoDisplayer_InfoItem.h"
#include "match/hud/matchinfo/MatchPreview.h"
#include "playerdata/story/StoryStep.h"

namespace cb {
namespace {

// The step's number, with a second line for difficulty 1 or 2 and none for any other value. Step
// 12 of difficulty 1 gives 12 and, below it, the label for hard.
std::string StepTitle(const StepRecord& a_step)
{
    std::string title = std::to_string(a_step.progression);
    if (a_step.difficulty == 1)
        title += '\n' + Loc("KEY_STORY_MATCH_HARD_DIFFICULTY");
    else if (a_step.difficulty == 2)
        title += '\n' + Loc("KEY_STORY_MATCH_VERY_HARD_DIFFICULTY");
    return title;
}

} // namespace

void MatchInfoDisplayer::Describe(Type<MatchInfoDisplayer>& a_type)
{
    a_type.Field("rtrsfsToRefresh", &MatchInfoDisplayer::rtrsfsToRefresh);
    a_type.Optional("matchName", &MatchInfoDisplayer::matchName);
    a_type.Optional("storyMark", &MatchInfoDisplayer::storyMark);
    a_type.Optional("preview", &MatchInfoDisplayer::preview);
    a_type.Optional("descText", &MatchInfoDisplayer::descText);
    a_type.Optional("matchTypeText", &MatchInfoDisplayer::matchTypeText);
    a_type.Field("infoItems", &MatchInfoDisplayer::infoItems);
    a_type.Field("secondaryInfoItems", &MatchInfoDisplayer::secondaryInfoItems);
    a_type.Optional("tiers", &MatchInfoDisplayer::tiers);
    a_type.Field("imagesToColorize", &MatchInfoDisplayer::imagesToColorize);
    // At least one colour is needed: ShowStep clamps to the last index, which would be -1 for an
    // empty list.
    a_type.Required("colorsPerDifficulty", &MatchInfoDisplayer::colorsPerDifficulty);
    a_type.Optional("forcedHand", &MatchInfoDisplayer::forcedHand);
    a_type.Optional("gamemodeData", &MatchInfoDisplayer::gamemodeData);
    a_type.Field("gamemodeIcons", &MatchInfoDisplayer::gamemodeIcons);
    a_type.Optional("gamemodeDesc", &MatchInfoDisplayer::gamemodeDesc);
    a_type.Optional("statText", &MatchInfoDisplayer::statText);
}

void MatchInfoDisplayer::SetData(const std::shared_ptr<TempStorage::MatchInfo>& a_matchInfo,
                                 const StoryStep* a_storyData)
{
    if (!a_matchInfo)
        return;
    const MatchRecord& match = a_matchInfo->info;
    ShowStep(a_storyData);
    ShowGamemode(match);
    if (preview)
        preview->sprite = LoadMatchPreview(match.gifName + "_Detail");
    if (descText)
        descText->SetKey(match.desc);
    // Only the entries meant for the pop-up go here; ShowBestResults deals with those marked PAGE.
    MatchInfoDisplayer_InfoItem::Fill(infoItems, match.infoJson, "POPUP");
    if (tiers)
        tiers->SetData(a_matchInfo, a_storyData);
    ShowBestResults(*a_matchInfo);
    // Comes last, because the texts set and the items hidden above change the sizes that the
    // layouts are built from.
    RebuildLayout();
}

void MatchInfoDisplayer::RebuildLayout()
{
    for (const Ref<AnchoredRect>& rect : rtrsfsToRefresh)
        rect->RebuildLayout();
}

void MatchInfoDisplayer::ShowStep(const StoryStep* a_step)
{
    if (matchName)
        matchName->SetText(a_step ? StepTitle(a_step->staticData) : "-");
    if (storyMark)
        storyMark->SetActive(a_step != nullptr);
    if (forcedHand)
        forcedHand->SetActive(a_step && a_step->staticData.hasCustomHands);

    // A match outside the story takes the first colour, as a step of difficulty 0 does. A
    // difficulty past the list takes the last one: with 3 colours, 5 becomes index 2.
    const int64_t difficulty = a_step ? a_step->staticData.difficulty : 0;
    const Color color = colorsPerDifficulty[std::clamp<int64_t>(difficulty, 0, std::ssize(colorsPerDifficulty) - 1)];
    for (const Ref<Image>& image : imagesToColorize)
        image->color = color.WithAlpha(image->Alpha());
}

void MatchInfoDisplayer::ShowGamemode(const MatchRecord& a_match)
{
    // Null both when this instance has no icon data and when the data does not know the mode; the
    // icons are then emptied and switched off.
    const GamemodeIcons::Data* look = gamemodeData ? gamemodeData->GetData(a_match.gamemode) : nullptr;
    for (const Ref<Image>& image : gamemodeIcons) {
        image->sprite = look ? look->icon : nullptr;
        image->SetEnabled(look != nullptr);
    }

    const TempStorage& storage = *Core::Instance().tempStorage;
    if (gamemodeDesc) {
        const GamemodeData* gamemode = storage.GetGamemodesGamedata(a_match.gamemode);
        // The dash stands in for a mode that the game data does not hold.
        gamemodeDesc->SetKey(gamemode ? gamemode->description : "-");
    }
    if (matchTypeText) {
        // Criteria that are not found show their identifier, passed through Loc in place of a
        // label.
        const Criteria* criteria = storage.GetMatchmakingCriteria(a_match.selectionCriteria);
        // The keys end in the mode's name in capitals, so a mode stored as "duel" would look up
        // the key ending in DUEL.
        matchTypeText->SetText(Format("{0} ({1})", Loc("KEY_GAMETYPECATEGORY_LABEL_" + ToUpper(a_match.gamemode)),
                                      Loc(criteria ? criteria->label : a_match.selectionCriteria)));
    }
}

// The secondary items depend on the player's details as well as on the match: without details the
// text is empty and the items are hidden, even if the match has PAGE entries.
void MatchInfoDisplayer::ShowBestResults(const TempStorage::MatchInfo& a_matchInfo)
{
    std::string stats;
    // Left empty when there are no details, which makes Fill hide the whole row. Otherwise it
    // views the match's own entries without copying them, and they outlive this call.
    std::span<const MatchRecord::Info> entries;
    if (const std::optional<MatchDetails>& best = a_matchInfo.details) {
        stats = Loc("KEY_MATCH_PLAYER_BEST_SCORE") + GameUtility::SpacedScore(best->bestScore, 0) + '\n' +
                Loc("KEY_MATCH_PLAYER_BEST_TIME") + GameUtility::GetFormattedScore(best->bestTime, EScoreUnit::Time);
        entries = a_matchInfo.info.infoJson;
    }
    if (statText)
        statText->SetText(stats);
    MatchInfoDisplayer_InfoItem::Fill(secondaryInfoItems, entries, "PAGE");
}

} // namespace cb
