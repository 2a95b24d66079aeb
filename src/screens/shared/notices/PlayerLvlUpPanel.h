// Announces a new level, with the cards and avatars that it unlocks.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/records/RewardRecords.h"
#include "playerdata/views/CollectionViews.h"

namespace cb {

class AnchoredRect;
class Animator;
class Canvas;
class ClipPlayer;
class LocalizedText;
class RewardPicture;
class ScrollView;
class Text;

class PlayerLvlUpPanel : public UIPanel, public LevelUpView {
public:
    static void Describe(Type<PlayerLvlUpPanel>& a_type);

    void SetNewLevel(uint32_t a_level) override;
    void OnDisplay() override;
    void OnHide() override;
    void SetCanvasSortingOrder(int a_value);
    void TapToContinued();

    // Called by the screen's animation.
    void ChangingLvl();
    void PlayAnimationUnlockedProducts();
    void DeactivatePanel();

    Ref<Canvas> canvas;
    Ref<LocalizedText> lvlText;
    Ref<Text> lvlNumber; // On the emblem.
    Ref<Animator> animator;
    Ref<Node> unlockedResourcesObject; // optional
    Ref<Node> unlockedProductsObject;
    Ref<AnchoredRect> unlockedProductContent;
    Ref<ScrollView> unlockedProductScrollview;
    Ref<RewardPicture> itemTemplate; // Beside a clip player, for its entrance.

private:
    void ShowLevel(int64_t a_level);
    void InitLevelUpRewardData();
    void AddShopAvatars();
    void AddItem(EGainType a_gainType, const std::string& a_name);
    void ClearUnlockedProductsObjectContent();

    int64_t m_oldLevel = 0;
    int64_t m_newLevel = 0;
    std::vector<Ref<ClipPlayer>> m_unlockedProductsAnim;
};

} // namespace cb
