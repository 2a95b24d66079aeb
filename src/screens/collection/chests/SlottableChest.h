// One slot of the home screen's row: its chest fills with stars, is unlocked over time, and is then opened.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "playerdata/records/ChestRecords.h"

namespace cb {

class AnchoredRect;
class Animator;
class Button;
class ChestObject;
class Image;
class LocalizedText;
class Sprite;
class Text;

class SlottableChest : public Component {
public:
    enum class EState { pending, unlockable, locked, unlocking, claimable };

    static void Describe(Type<SlottableChest>& a_type);
    static EState ParseState(std::string_view a_text);

    void SetData(const SlottableChestRecord& a_record, int a_index, int32_t a_minutesPerVeskCost);
    // Unlocking from now on.
    void InitTimer(int32_t a_seconds);
    // Unlockable, with a reminder for a player who then leaves.
    void MakeUnlockable();
    void Refresh();
    void RefreshTimer();
    // Flies in the stars that were won since the slot was last shown.
    void SetStarBurst(AnchoredRect* a_from);
    void SetActiveFx(bool a_isActive);
    void ClickItem();

    Ref<Animator> animator;
    Ref<Button> button;
    Ref<Node> animRoot;
    Ref<Node> gaugeContent;
    Ref<Image> gaugeFilledImg;
    Ref<Text> gaugeText;
    Ref<ChestObject> chestObj;
    Ref<Node> timerHasFinishedVfx;
    Ref<Node> vfx;
    Ref<Node> topContent;
    Ref<Node> buyMojoContent;
    Ref<Text> mojoText;
    Ref<AnchoredRect> burstAnchor;
    Ref<Image> backRenderer;
    std::vector<std::shared_ptr<const Sprite>> backSprites; // By state.
    Ref<Text> initialTimer;
    Ref<Text> timer;
    Ref<LocalizedText> messageText;
    std::vector<Color> messageColors; // While pending, and otherwise.
    Color chestOpacity;               // While pending.
    float increaseGaugeDuration = 2;

    EState state = EState::pending;
    int id = 0; // Its place in the row, by which the server knows it.

private:
    uint32_t& StarsShown() const;
    float FillOf(uint32_t a_stars) const;
    void RefreshGauge();
    void IncreaseGauge();
    void RefreshCountdown();
    std::string GetMessageKey() const;
    void UpdateRenderer();
    void RefreshChestImg();
    void OfferToFinish();

    SlottableChestRecord m_data;
    int64_t m_unlockedAt = 0; // Whole seconds of real time.
    int64_t m_mojoPrice = 0;
    int32_t m_minutesPerVeskCost = 0;
};

} // namespace cb
