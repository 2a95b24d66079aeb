// The view of one step of the story map, which follows the step's data and acts when it is pressed.
#pragma once

#include "core/containers/Pool.h"
#include "engine/scene/Component.h"
#include "playerdata/TempStorage.h"

namespace cb {

class AnchoredRect;
class Animator;
class Button;
class Card;
class CardDisplayer;
class Image;
class StepObject_Star;
class StoryStep;
class Text;
struct StepObject_Data;

class StepObject : public Component {
public:
    static void Describe(Type<StepObject>& a_type);

    // Fills the view and puts it in its place in a region of that size. Only the first call counts.
    void SetData(StoryStep& a_step, Vec2 a_regionSize);
    void OnClick();
    // A reward step cannot be pressed while its claim is under way.
    void Reactivate();

    Ref<Button> button;
    Ref<Node> pedestal;
    Ref<CardDisplayer> cardDisplayer;
    Ref<StepObject_Star> starTemplate;
    Ref<AnchoredRect> labelContainer;
    Ref<Text> labelText;
    Ref<Image> typeImage;
    Ref<Node> checkmark;
    Ref<Node> newGamemodeObj;
    Ref<Node> forcedHand;
    float starsGapAngle = 10; // degrees
    Vec2 starsArcFactor{1};
    std::shared_ptr<const StepObject_Data> storyButtonData;
    Ref<Animator> animator;
    float scaleFactor = 1;
    std::vector<Ref<Node>> difficultyFxs; // From difficulty 1.
    Ref<Node> cardFx;
    Ref<Node> rewardFx;

    StoryStep* data = nullptr;

protected:
    void LateUpdate() override;

private:
    void KeepTagInView();
    void UpdateCaption();
    void InstanciateStars(int a_count);
    void ShowRewardCard();
    void UpdateAll();
    void UpdateStatus();
    void ActiveFxs();

    void ClaimReward();
    void PreviewReward() const;
    void DisplayMatch() const;

    std::shared_ptr<TempStorage::MatchInfo> m_matchInfo;
    std::shared_ptr<Card> m_card; // When one of the rewards is a card.
    Pool<StepObject_Star> m_stars;
    bool m_init = false;
    float m_tagOffset = 0; // from the step's middle, as the template places the tag on the right
};

// How the server's story operations name a step.
std::vector<std::string> PathOf(const StoryStep& a_step);

} // namespace cb
