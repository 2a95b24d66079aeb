// The home screen: a see-through layer over the story map, with the player's header and the ways into the rest.
#pragma once

#include "core/panels/UIPanel.h"
#include "playerdata/views/CollectionViews.h"
#include "playerdata/views/MenuViews.h"
#include "playerdata/views/SocialViews.h"

namespace cb {

class AnchoredRect;
class Button;
class LocalizedText;
class MainMenu_BattleButton;
class MainMenu_MatchInstanceCreation;
class MainMenu_MatchInstanceSelection;
class MainMenu_PlayerInfo;
class MainMenu_Settings;
class Text;
struct AudioData;

// Besides being a panel, it stands behind four narrow interfaces, so code that delivers chests,
// matches, spectator changes or the experience badge can work without knowing this class.
class MainMenuTabPanel : public UIPanel,
                         public ExperienceBadgeView,
                         public ChestRowView,
                         public MatchInstancesView,
                         public SpectatorView {
public:
    // Binds the fields and button actions by name; an action's name must match the one used where
    // the button is set up.
    static void Describe(Type<MainMenuTabPanel>& a_type);
    // Null outside the start mode.
    static MainMenuTabPanel* Find();

    void OnLoad() override;
    // Safe to repeat only in step with OnHide, because each display starts two tasks.
    void OnDisplay() override;
    void OnHide() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    // The buttons.
    void DisplayPanel(std::string_view a_name);
    void DisplayInventory() { DisplayPanel("InventoryPanel"); }
    void OnRewardCalendarClicked() { DisplayPanel("RewardCalendarPanel"); }
    void OnShopClicked() { DisplayPanel("ShopTabPanel"); }
    void OnPvpButtonClicked() { DisplayPanel("PvpPanel"); }
    // The address comes from the button's own setup, not from this class.
    void OnDiscordClicked(const std::string& a_url);
    void OnStoryButtonClicked();
    // Goes through the multiplayer level gate, unlike the story and PvP buttons.
    void OnBattleButtonClicked();
    void OnXpButtonClicked();
    void Zeppelin();

    // Closes the story tab whatever its state, where OnStoryButtonClicked toggles it.
    void HideStoryAndBattleScrollView();
    void ShowExperienceBadge(bool a_shown) override;

    // The server's answers, handed on to the widget that they are for.
    void SetData(const RetrieveSlottableChests_ResponseJson& a_chests) override;
    void ClaimSlottableChestUnlock(const ClaimSlottableChestUnlock_ReponseJson& a_answer, int a_slot) override;
    void ClaimChest(const SlottableChestRecord& a_nextChest, int a_slot) override;
    void UpdateCreatableMatches(const std::vector<CreatableMatch>& a_matches) override;
    void OnMatchInstanceCreationResult(bool a_success, const std::string& a_reason) override;
    void UpdateMatchInstances(const std::vector<MatchInstance>& a_instances) override;
    void StopRetrieveMatchInstances() override;
    void ShowSpectatorPanel(bool a_shown) override;
    void RefreshGroup() override;

    std::string gameId;                // At the rewarded-video service.
    // The panel implements the same interface and passes both calls on to this one when it is set.
    Ref<SpectatorView> spectatorPanel; // optional
    Ref<Node> devButton;               // optional
    Ref<AnchoredRect> adsButtonRtrsf;
    Ref<LocalizedText> adsButtonText;
    Ref<Button> adsButton;
    // Receives its load, display and event calls from this panel.
    Ref<MainMenu_Settings> mainMenu_settings;
    // Lit for new cards, owned or on sale singly in the shop.
    Ref<Node> handBadge;
    Ref<Node> xpBadge;
    Ref<Node> shopBadge;
    // Decides whether chests are requested on display; answers for it are ignored when it is null.
    Ref<ChestRowView> slottableChestGroup; // optional
    Ref<MainMenu_PlayerInfo> playerInfo;
    Ref<AnchoredRect> starsAnchor; // Where the story's rewards fly from.
    // The sound that Zeppelin plays; it must be set, as it is used without a test.
    std::shared_ptr<const AudioData> pouet;
    Ref<Node> storyQuestTab;
    Ref<Text> totalStarsText;
    Ref<MainMenu_BattleButton> battleButton;
    Ref<MainMenu_MatchInstanceCreation> matchCreationSelection;
    Ref<MainMenu_MatchInstanceSelection> matchInstanceSelection;

private:
    // Both tasks run from OnDisplay until OnHide stops them.
    Task CheckAdvertissementState();
    Task RefreshRewardsCalendarTimer();
    void RefreshAdsButton();
    void RefreshTotalStarsText();
    void OnShopRefreshed();
    void Self_ResourcesUpdated();
    // Changes the shared reward notices as well as reading them.
    void CheckResourcesToNotify();
};

} // namespace cb
