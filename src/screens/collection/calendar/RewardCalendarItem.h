// One day of the reward calendar.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "playerdata/records/RewardRecords.h"

namespace cb {

class ClipPlayer;
class Image;
class LocalizedText;
class RewardPicture;
class Sprite;
class Text;
struct DayCalendarRewards;

class RewardCalendarItem : public Component {
public:
    enum class EStatus { Normal, Claimed, Unreachable, Active };

    static void Describe(Type<RewardCalendarItem>& a_type);

    void Init(int a_index, const DayCalendarRewards& a_day);
    EStatus Status() const { return m_status; }
    void SetStatus(EStatus a_status);
    // The price of a missed day; golden for the one that comes next.
    void EnablePriceToken(bool a_enable, bool a_golden, const std::string& a_text);

    Ref<LocalizedText> dayText;
    Ref<LocalizedText> rewardTitle;
    Ref<RewardPicture> picture;
    Ref<Node> checkMarkObj;
    Ref<Node> checkMark;
    Ref<Node> xMark;
    Ref<Node> fxObj;
    Ref<ClipPlayer> anim;
    Ref<Image> priceToken;
    std::shared_ptr<const Sprite> goldenToken;
    std::shared_ptr<const Sprite> silverToken;
    Ref<Text> priceText;
    // Of the day's text: by default, for mojo, and for what is collected.
    Color genericColor;
    Color veskyColor;
    Color goldenColor;

private:
    void ShowTitle(const RewardContent& a_content, EGainType a_gainType);

    EStatus m_status = EStatus::Normal;
};

} // namespace cb
