/*
 * Draws a chest from two parts, each held by a renderer image and a shadow image that receive the
 * same sprite. Giving a chest by name also remembers that name, and opening it later swaps only
 * the lid, since the bottom is the same in both states.
 */
#include "screens/shared/chests/ChestObject.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "screens/shared/chests/RewardAnimData.h"

namespace cb {
namespace {

// Indices into both image lists. SetPart reads them with at(), which throws if content lists too
// few images.
constexpr size_t kBottom = 0;
constexpr size_t kLid = 1;

} // namespace

void ChestObject::Describe(Type<ChestObject>& a_type)
{
    a_type.Required("shadowImgs", &ChestObject::shadowImgs);
    a_type.Required("rendererImgs", &ChestObject::rendererImgs);
    a_type.Required("rewardAnimData", &ChestObject::rewardAnimData);
}

void ChestObject::SetImgs(std::string_view a_chestName)
{
    m_currentChestName = a_chestName;
    SetImgs(*rewardAnimData->GetSprites(a_chestName).spriteData);
}

// Leaves the remembered name alone, so SetOpennedImgs still goes by the last name given to the
// other overload.
void ChestObject::SetImgs(const ChestSpriteData& a_spriteData)
{
    SetPart(kBottom, a_spriteData.bot);
    SetPart(kLid, a_spriteData.topClose);
}

void ChestObject::SetOpennedImgs()
{
    SetPart(kLid, rewardAnimData->GetSprites(m_currentChestName).spriteData->topOpen);
}

void ChestObject::SetColor(Color a_color)
{
    for (Image* image : rendererImgs)
        image->color = a_color;
}

void ChestObject::SetUV1X(Vec2 a_value)
{
    // Only x counts, held between 0 and 1; y is ignored. The shadows keep their saturation.
    for (Image* image : rendererImgs)
        image->saturation = Clamp01(a_value.x);
}

void ChestObject::SetPart(size_t a_part, const std::shared_ptr<const Sprite>& a_sprite)
{
    shadowImgs.at(a_part)->sprite = a_sprite;
    rendererImgs.at(a_part)->sprite = a_sprite;
}

} // namespace cb
