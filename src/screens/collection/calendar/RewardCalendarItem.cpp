/*
 * Shows one day of the calendar: its number, its reward, its claim marks and its price. The panel
 * calls Init for each day when it builds the list, then SetStatus and EnablePriceToken at each
 * refresh, which overwrite whatever was shown before.
 */
#include "screens/collection/calendar/RewardCalendarItem.h"

#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CardDisplayer.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/records/TrackRecords.h"
#include "screens/shared/chests/RewardChest.h"
#include "screens/shared/rewards/RewardPicture.h"
#include "screens/shared/rewards/RewardWords.h"

namespace cb {

void RewardCalendarItem::Describe(Type<RewardCalendarItem>& a_type)
{
    a_type.Field("dayText", &RewardCalendarItem::dayText);
    a_type.Field("rewardTitle", &RewardCalendarItem::rewardTitle);
    a_type.Field("picture", &RewardCalendarItem::picture);
    a_type.Field("checkMarkObj", &RewardCalendarItem::checkMarkObj);
    a_type.Field("checkMark", &RewardCalendarItem::checkMark);
    a_type.Field("xMark", &RewardCalendarItem::xMark);
    a_type.Field("fxObj", &RewardCalendarItem::fxObj);
    a_type.Field("anim", &RewardCalendarItem::anim);
    a_type.Field("priceToken", &RewardCalendarItem::priceToken);
    a_type.Required("goldenToken", &RewardCalendarItem::goldenToken);
    a_type.Required("silverToken", &RewardCalendarItem::silverToken);
    a_type.Field("priceText", &RewardCalendarItem::priceText);
    a_type.Field("genericColor", &RewardCalendarItem::genericColor);
    a_type.Field("veskyColor", &RewardCalendarItem::veskyColor);
    a_type.Field("goldenColor", &RewardCalendarItem::goldenColor);
}

// Only the day's first reward is shown, and a day without any falls back to a default
// RewardContent. a_index counts from 0, so index 0 reads as day 1.
void RewardCalendarItem::Init(int a_index, const DayCalendarRewards& a_day)
{
    const RewardContent content = a_day.rewards.empty() ? RewardContent{} : a_day.rewards.front();
    const EGainType type = GameUtility::ParseGainType(content.type);
    const bool isCollected =
        type == EGainType::AvatarFrame || type == EGainType::AvatarPortrait || type == EGainType::Card;
    dayText->SetKey("KEY_GENERIC_DAY", {std::to_string(a_index + 1)});
    dayText->TextComponent().color = isCollected ? goldenColor : type == EGainType::Mojo ? veskyColor : genericColor;
    picture->Show(content, ECardDisplayPreset::Timeline);
    ShowTitle(content, type);
}

// A random reward is recognised by its raw type string, ahead of the switch on the parsed type, so
// it is titled a surprise whatever that type is. Kinds without a case of their own show their data
// as it stands.
void RewardCalendarItem::ShowTitle(const RewardContent& a_content, EGainType a_gainType)
{
    if (a_content.type == "random")
        return rewardTitle->SetKey("KEY_GENERIC_SURPRISE");
    switch (a_gainType) {
    case EGainType::AvatarFrame:
        return rewardTitle->SetKey("KEY_FRAME_NAME");
    case EGainType::AvatarPortrait:
        return rewardTitle->SetKey("KEY_GENERIC_PORTRAIT");
    case EGainType::Card:
        return rewardTitle->SetKey("KEY_CARD_NAME");
    case EGainType::Chest:
        return rewardTitle->SetKey("KEY_GENERIC_CHEST");
    case EGainType::Booster: {
        // If the data is 3 and a label is found, the title reads 3 and then the localized label;
        // without a label it is a dash.
        const std::string label = RewardNameKey(a_gainType, RewardSubject(a_content));
        return rewardTitle->SetText(label.empty() ? "-" : Format("{0} {1}", a_content.data, Loc(label)));
    }
    default:
        return rewardTitle->SetText(a_content.data);
    }
}

void RewardCalendarItem::SetStatus(EStatus a_status)
{
    m_status = a_status;
    // checkMarkObj goes with either mark, while checkMark and xMark exclude each other. Normal
    // turns off the marks, the effect and the loop.
    checkMarkObj->SetActive(a_status == EStatus::Claimed || a_status == EStatus::Unreachable);
    checkMark->SetActive(a_status == EStatus::Claimed);
    xMark->SetActive(a_status == EStatus::Unreachable);
    fxObj->SetActive(a_status == EStatus::Active);
    SetLooping(*anim, a_status == EStatus::Active);
}

// Sprite and text are set even when the token is hidden.
void RewardCalendarItem::EnablePriceToken(bool a_enable, bool a_golden, const std::string& a_text)
{
    priceToken->SetActive(a_enable);
    priceToken->sprite = a_golden ? goldenToken : silverToken;
    priceText->SetText(a_text);
}

} // namespace cb
