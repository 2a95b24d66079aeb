// One stage of the ticket timeline.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class AnchoredRect;
class ClipPlayer;
class Image;
class RewardPicture;
class Sprite;
class Text;
class TimelinePanel;
struct TimelineStage;

class TimelineItemUI : public Component {
public:
    static void Describe(Type<TimelineItemUI>& a_type);

    void SetData(const TimelineStage& a_stage);
    void SetDone(bool a_isDone);
    // While it is true a click claims the stage; otherwise it shows the stage's card, if there is one.
    void CanClickToClaim(bool a_canClaim);
    void OnItemClicked();

    Ref<TimelinePanel> timelinePanel;
    Ref<AnchoredRect> rTrsf;
    Ref<Text> title;
    Ref<Image> background;
    Ref<Text> cost;
    Ref<RewardPicture> picture;
    Ref<Node> doneObj;
    Ref<Node> shopObjImage;
    Ref<ClipPlayer> anim;
    Ref<Node> vfx;
    std::shared_ptr<const Sprite> backgroundTypeCard;
    std::shared_ptr<const Sprite> backgroundTypeRessource;
    std::shared_ptr<const Sprite> backgroundTypePortrait;
    std::shared_ptr<const Sprite> backgroundTypeFrame;
    std::shared_ptr<const Sprite> backgroundTypeShop;

    float relativePos = 0; // Along the bar, from 0 to 1.

private:
    void SetLook(const std::shared_ptr<const Sprite>& a_background, const std::string& a_title);

    bool m_canClaim = false;
};

} // namespace cb
