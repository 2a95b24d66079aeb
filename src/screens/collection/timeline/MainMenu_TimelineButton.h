// A way into the ticket timeline, which shows how far the next stage is and lights up while one can be claimed. The
// template "TimelineButton" carries it; it keeps itself up to date while it is shown.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class Image;
class LocalizedText;
class RewardChest;
class Sprite;
class Timeline;

class MainMenu_TimelineButton : public Component {
public:
    static void Describe(Type<MainMenu_TimelineButton>& a_type);

    void UpdateDisplayedInfos();
    void DisplayTimelinePanel();

    Ref<RewardChest> rewardChest;
    Ref<Node> glow;
    // A button that is only an icon has none of these.
    Ref<Image> buttonBackground;
    Ref<LocalizedText> timelineNextStepText;
    Ref<Image> playerExpBar; // The fill of a gauge.
    std::shared_ptr<const Sprite> goldSprite;
    std::shared_ptr<const Sprite> silverSprite;

private:
    void OnEnable() override;
    void OnDisable() override;
    Task UpdateOnceShown();
    void ShowProgress(const Timeline* a_timeline);
};

} // namespace cb
