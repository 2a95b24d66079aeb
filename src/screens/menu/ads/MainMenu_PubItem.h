// One rewarded video on offer: what it pays, and a button to watch it or the time until it is back.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/ads/Ad.h"

#include <memory>

namespace cb {

class Image;
class LocalizedText;
class Sprite;
class Text;

class MainMenu_PubItem : public Component {
public:
    static void Describe(Type<MainMenu_PubItem>& a_type);

    // The amount, and its currency's icon if it has one.
    static std::string ParseAdContent(const RewardContent& a_content);

    // A row without an offer does nothing.
    void SetData(std::shared_ptr<Ad> a_offer);
    void Clear() { m_adInfo = nullptr; }
    void RefreshItem();
    void CheckAdvertisementState();
    void ShowRewardedVideo();

    Ref<LocalizedText> labelText;
    Ref<Text> rewardText;
    Ref<Image> art;
    Ref<Node> button;
    Ref<Image> buttonBackground;
    std::shared_ptr<const Sprite> activeButtonBackground;
    std::shared_ptr<const Sprite> inactiveButtonBackground;
    Ref<Node> availableInObj;
    Ref<Text> availableInText;

private:
    std::shared_ptr<Ad> m_adInfo;
};

} // namespace cb
