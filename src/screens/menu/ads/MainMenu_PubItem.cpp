/*
 * Draws one video offer as a row, plays its video and counts the view. SetData binds and draws the
 * offer; CheckAdvertisementState must then be called repeatedly, as it refills the views after a
 * period and switches between the button and the countdown. The row shares the Ad with its owner,
 * so a view is counted on the right offer even when the row has changed while the video ran.
 */
#include "screens/menu/ads/MainMenu_PubItem.h"

#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/LocalizedText.h"
#include "engine/base/Dates.h"
#include "engine/base/Format.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/services/DeviceServices.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/ApiManager.h"
#include "playerdata/ads/Ad.h"
#include "playerdata/api/EApiRequest.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {
namespace {

RewardedVideo& Videos()
{
    return *Core::Instance().deviceServices->rewardedVideo;
}

bool HasPeriodEnded(const Ad& a_offer)
{
    // The comparison is strict: at the very moment of resetAt the period still counts as running.
    return a_offer.resetAt < Time::RealSeconds();
}

// The service has told the server, which holds the reward until it is claimed.
void OnAdEnd(Ad& a_offer, EVideoResult a_result)
{
    // Any result but a failure counts as a view and asks for the reward.
    if (a_result == EVideoResult::Failed)
        return;
    Api().RequestAPI(EApiRequest::ClaimPendingRewards);
    // A new period is started before the count goes down, so that this view belongs to the new
    // period.
    if (HasPeriodEnded(a_offer))
        a_offer.StartPeriod();
    a_offer.SetAdsLeftCount(a_offer.AdsLeftCount() - 1);
}

} // namespace

void MainMenu_PubItem::Describe(Type<MainMenu_PubItem>& a_type)
{
    a_type.Field("labelText", &MainMenu_PubItem::labelText);
    a_type.Field("rewardText", &MainMenu_PubItem::rewardText);
    a_type.Field("art", &MainMenu_PubItem::art);
    a_type.Field("button", &MainMenu_PubItem::button);
    a_type.Field("buttonBackground", &MainMenu_PubItem::buttonBackground);
    a_type.Required("activeButtonBackground", &MainMenu_PubItem::activeButtonBackground);
    a_type.Required("inactiveButtonBackground", &MainMenu_PubItem::inactiveButtonBackground);
    a_type.Field("availableInObj", &MainMenu_PubItem::availableInObj);
    a_type.Field("availableInText", &MainMenu_PubItem::availableInText);
    a_type.Action("ShowRewardedVideo", &MainMenu_PubItem::ShowRewardedVideo);
}

std::string MainMenu_PubItem::ParseAdContent(const RewardContent& a_content)
{
    // The type doubles as the sprite's name: 20 of "dose" gives "20<sprite name=dose>", while
    // other types give their data alone.
    const bool hasIcon = a_content.type == "dose" || a_content.type == "thune" || a_content.type == "mojo";
    return hasIcon ? Format("{0}<sprite name={1}>", a_content.data, a_content.type) : a_content.data;
}

void MainMenu_PubItem::SetData(std::shared_ptr<Ad> a_offer)
{
    // A null offer only unbinds the row; what it last drew stays, and its other methods return
    // early.
    m_adInfo = std::move(a_offer);
    if (!m_adInfo)
        return;
    m_adInfo->Cache();
    RefreshItem();
    SetActive(true);
}

void MainMenu_PubItem::RefreshItem()
{
    if (!m_adInfo)
        return;
    labelText->SetKey(m_adInfo->label);
    art->sprite = Core::Instance().assetLoader->GetAsset<Sprite>(m_adInfo->visual);
    art->SetActive(art->sprite != nullptr);
    std::string rewards;
    // Several contents are joined with a slash: 50 mojo and 20 thune give "50<sprite name=mojo> /
    // 20<sprite name=thune>".
    for (const RewardContent& content : m_adInfo->content)
        rewards += (rewards.empty() ? "" : " / ") + ParseAdContent(content);
    rewardText->SetText(rewards);
}

void MainMenu_PubItem::CheckAdvertisementState()
{
    if (!m_adInfo)
        return;
    Ad& offer = *m_adInfo;
    // An ended period stays ended until the next view starts another, so each check comes through
    // here; comparing first avoids setting the same count again.
    if (HasPeriodEnded(offer) && offer.AdsLeftCount() != offer.limitRate)
        offer.SetAdsLeftCount(offer.limitRate);

    // Read after the refill, so a row whose period has just ended shows its button at once instead
    // of a spent countdown. Until the video service is initialized the button keeps the background
    // it has.
    const bool hasViews = offer.AdsLeftCount() > 0;
    button->SetActive(hasViews);
    availableInObj->SetActive(!hasViews);
    if (!hasViews)
        availableInText->SetText(Loc("KEY_SHOP_AVAILABLE_IN", {FormatTimeSpan(offer.resetAt - Time::RealSeconds())}));
    else if (Videos().IsInitialized())
        buttonBackground->sprite = Videos().IsReady(offer.name) ? activeButtonBackground : inactiveButtonBackground;
}

void MainMenu_PubItem::ShowRewardedVideo()
{
    if (!m_adInfo || !Videos().IsReady(m_adInfo->name))
        return;
    // The row may be cleared, or hold another offer, by the time the video ends.
    const auto onEnd = [this, offer = m_adInfo](EVideoResult a_result) {
        // The view goes to the captured offer, while the check below works on whatever offer the
        // row holds now.
        OnAdEnd(*offer, a_result);
        CheckAdvertisementState();
    };
    Videos().Show(m_adInfo->name, Self().Guid() + ';' + m_adInfo->name, {*this, onEnd});
}

} // namespace cb
