/*
 * Announces a new level and lists what it unlocks. SetNewLevel stores the old and new level and
 * shows the old number; the list is built from that pair in OnDisplay, or at once if the panel is
 * already up, so the levels have to be set before the panel displays. From there the animation
 * calls back in: ChangingLvl swaps the number, PlayAnimationUnlockedProducts brings in the items,
 * and DeactivatePanel clears them and hides the panel. A tap moves the animation on from its
 * waiting state.
 */
#include "screens/shared/notices/PlayerLvlUpPanel.h"

#include "core/Core.h"
#include "core/Logger.h"
#include "core/localization/LocalizedText.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "playerdata/TempStorage.h"
#include "playerdata/gains/GameUtility.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/records/LevelRecords.h"
#include "playerdata/shop/ShopManager.h"
#include "screens/shared/TutorialView.h"
#include "screens/shared/rewards/RewardPicture.h"
#include "screens/shared/rewards/RewardWords.h"

namespace cb {
namespace {

constexpr int kSortingOrder = 102;
constexpr float kScrollSeconds = 1;

} // namespace

void PlayerLvlUpPanel::Describe(Type<PlayerLvlUpPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("canvas", &PlayerLvlUpPanel::canvas);
    a_type.Field("lvlText", &PlayerLvlUpPanel::lvlText);
    a_type.Field("lvlNumber", &PlayerLvlUpPanel::lvlNumber);
    a_type.Field("animator", &PlayerLvlUpPanel::animator);
    a_type.Optional("unlockedResourcesObject", &PlayerLvlUpPanel::unlockedResourcesObject);
    a_type.Field("unlockedProductsObject", &PlayerLvlUpPanel::unlockedProductsObject);
    a_type.Field("unlockedProductContent", &PlayerLvlUpPanel::unlockedProductContent);
    a_type.Field("unlockedProductScrollview", &PlayerLvlUpPanel::unlockedProductScrollview);
    a_type.Field("itemTemplate", &PlayerLvlUpPanel::itemTemplate);
    a_type.Action("TapToContinued", &PlayerLvlUpPanel::TapToContinued);
    a_type.Action("ChangingLvl", &PlayerLvlUpPanel::ChangingLvl);
    a_type.Action("PlayAnimationUnlockedProducts", &PlayerLvlUpPanel::PlayAnimationUnlockedProducts);
    a_type.Action("DeactivatePanel", &PlayerLvlUpPanel::DeactivatePanel);
}

void PlayerLvlUpPanel::SetNewLevel(uint32_t a_level)
{
    const Core& core = Core::Instance();
    // Read before SetLastLevelNotified overwrites it. With 4 notified last and 6 reached, the
    // panel keeps 4 and 6; read afterwards, both would be 6 and the range of avatars would be
    // empty.
    m_oldLevel = Self().LastLevelNotified();
    m_newLevel = a_level;
    ShowLevel(m_oldLevel);
    Self().SetLastLevelNotified(static_cast<int>(a_level));
    core.tempStorage->newLevelToNotify = 0;
    core.shopManager->OnNewLevelReach(static_cast<uint32_t>(m_oldLevel), a_level);

    // A further level while the notice is up starts it over.
    if (isDisplay) {
        animator->SetEnabled(false);
        animator->SetEnabled(true);
        InitLevelUpRewardData();
    }
}

void PlayerLvlUpPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    InitLevelUpRewardData();
    // While a tutorial plays, its own order replaces the usual 102, so that the notice is not left
    // underneath.
    SetCanvasSortingOrder(TutorialView::Playing() ? TutorialView::kOrderAbove : kSortingOrder);
}

void PlayerLvlUpPanel::OnHide()
{
    UIPanel::OnHide();
    FireEvent("TreatLvlPlayer");
    GameUtility::DisplayGainNotification();
}

void PlayerLvlUpPanel::SetCanvasSortingOrder(int a_value)
{
    canvas->sortingOrder = a_value;
}

void PlayerLvlUpPanel::TapToContinued()
{
    // In any other state a tap does nothing, so it cannot leave a Hide trigger pending during the
    // entrance.
    if (animator->StateName() == "WaitInput")
        animator->SetTrigger("Hide");
}

void PlayerLvlUpPanel::ChangingLvl()
{
    ShowLevel(m_newLevel);
}

void PlayerLvlUpPanel::PlayAnimationUnlockedProducts()
{
    // Without items the scroll is not started either.
    if (m_unlockedProductsAnim.empty())
        return;
    for (ClipPlayer* item : m_unlockedProductsAnim) {
        item->SetActive(true);
        item->Play();
    }
    ScrollView& scroll = *unlockedProductScrollview;
    // Runs the horizontal position from 1 to 0 in one second, while the items play their entrance.
    TweenValue(scroll, 1.0f, 0, kScrollSeconds,
               [&scroll](float a_position) { scroll.SetNormalized(kAxisX, a_position); });
}

void PlayerLvlUpPanel::DeactivatePanel()
{
    ClearUnlockedProductsObjectContent();
    HideSelf();
}

void PlayerLvlUpPanel::ShowLevel(int64_t a_level)
{
    // The localized line takes the number as its argument; the emblem gets the bare number.
    lvlText->SetKey("KEY_LVL_UP_LVL", {std::to_string(a_level)});
    lvlNumber->SetText(std::to_string(a_level));
}

void PlayerLvlUpPanel::InitLevelUpRewardData()
{
    // A restart comes through here with the former items still listed, and they would otherwise
    // appear twice.
    ClearUnlockedProductsObjectContent();
    // Levels count from 1 and the table from 0, so level 5 reads item 4. A level without an entry
    // adds no cards.
    if (const LevelData* level = ItemAt(GameUtility::ExpData(), m_newLevel - 1))
        for (const std::string& card : level->unlockedCards)
            AddItem(EGainType::Card, card);
    AddShopAvatars();

    // Set before the animator parameters below, which read the active state back. The resources
    // object may be unset, and then counts as not displayed.
    unlockedProductsObject->SetActive(!m_unlockedProductsAnim.empty());
    animator->SetParameter("DisplayResources", unlockedResourcesObject && unlockedResourcesObject->IsActive());
    animator->SetParameter("DisplayUnlockedProduct", unlockedProductsObject->IsActive());
    FireEvent("Self_ResourcesUpdated");
}

void PlayerLvlUpPanel::AddShopAvatars()
{
    const auto& unlocks = Core::Instance().shopManager->unlockedProductLvlUp;
    // An empty list is logged and nothing more: the loop then adds no avatar.
    if (unlocks.empty())
        Logger::LogError("Core.Instance.shopManager.unlockedProductLvlUp are null or empty");
    for (const auto& [level, guid] : unlocks) {
        // The old level is left out and the new one included: going from 4 to 6 takes the products
        // of 5 and 6. Products outside that range are not looked up.
        const RewardContent* content =
            level > m_oldLevel && level <= m_newLevel ? FirstContentOfProduct(guid) : nullptr;
        if (content && (content->type == "frame" || content->type == "portrait"))
            AddItem(GameUtility::ParseGainType(content->type), content->data);
    }
}

void PlayerLvlUpPanel::AddItem(EGainType a_gainType, const std::string& a_name)
{
    RewardPicture& item = Instantiate(*itemTemplate, &unlockedProductContent->GetNode());
    item.GetNode().SetName("Unlocked_" + a_name);
    item.Show(a_gainType, a_name);
    // Can be asked only after Show. An empty item is destroyed and stays out of the list, so if
    // none remains the whole products section is hidden.
    if (item.IsEmpty())
        item.GetNode().Destroy();
    else
        m_unlockedProductsAnim.emplace_back(item.GetNode().Get<ClipPlayer>());
}

void PlayerLvlUpPanel::ClearUnlockedProductsObjectContent()
{
    // The exchange empties the member before the nodes go, so it keeps no references to destroyed
    // items and a second call does nothing.
    for (const Ref<ClipPlayer>& item : std::exchange(m_unlockedProductsAnim, {}))
        item->GetNode().Destroy();
}

} // namespace cb
