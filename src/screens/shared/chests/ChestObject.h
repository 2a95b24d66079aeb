// The one picture of a chest, closed or open. The template "ChestView" carries it.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace cb {

class Image;
class RewardAnimData;
class Sprite;
struct ChestSpriteData;

class ChestObject : public Component {
public:
    static void Describe(Type<ChestObject>& a_type);

    // Both show the chest closed.
    void SetImgs(std::string_view a_chestName);
    void SetImgs(const ChestSpriteData& a_spriteData);
    // Opens the chest that was last given by name.
    void SetOpennedImgs();

    void SetColor(Color a_color);
    // (1, 0) is in full colour and (0, 0) is grey.
    void SetUV1X(Vec2 a_value);

    // In both lists: the bottom, then the lid.
    std::vector<Ref<Image>> shadowImgs;
    std::vector<Ref<Image>> rendererImgs;
    std::shared_ptr<const RewardAnimData> rewardAnimData;

private:
    void SetPart(size_t a_part, const std::shared_ptr<const Sprite>& a_sprite);

    std::string m_currentChestName;
};

} // namespace cb
