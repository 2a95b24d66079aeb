// The header of the home screen: the player's avatar, name, experience, clan and league points.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class AnchoredRect;
class ClanBlazonDisplayer;
class ClipPlayer;
class Image;
class ProfileAvatar;
class Text;

class MainMenu_PlayerInfo : public Component {
public:
    static void Describe(Type<MainMenu_PlayerInfo>& a_type);

    void RegisterEvents();
    void UnregisterEvents();
    void UpdateDisplayedPlayerData();

    void DisplayPlayerEditPopupPanel();
    void OnClanBlazonClicked();

    Ref<Text> playerName; // optional
    Ref<Text> playerExp;
    Ref<Image> playerExpBar;
    Ref<ProfileAvatar> profileAvatar;
    Ref<Node> profilBadge;
    Ref<Text> leagueTotalPointsText; // optional
    Ref<AnchoredRect> xpBurstRectTransform;
    Ref<ClanBlazonDisplayer> playerClanBlazonDisplayer; // optional

    // The group bar shows and hides these two.
    Ref<AnchoredRect> quitGroupButtonTrsf;
    Ref<ClipPlayer> leaderIconAnim;

private:
    struct Refresher {
        const char* event;
        void (MainMenu_PlayerInfo::*handler)();
    };
    static const Refresher kRefreshers[];

    void Self_NameUpdate();
    void Self_AvatarUpdate();
    void Self_ExperienceUpdated();
    void Self_ClanUpdate();
    void Self_ResourcesUpdated();
    void Self_LeagueTotalPoints();
    void UpdateExperienceVisual();
};

} // namespace cb
