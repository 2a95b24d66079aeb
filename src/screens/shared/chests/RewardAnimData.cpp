/*
 * Finds the sprites of a chest or gift by name. Content fills the two lists, OnLoaded merges them
 * into one index with lower-case keys, and GetSprites answers from that index alone.
 */
#include "screens/shared/chests/RewardAnimData.h"

#include "engine/base/Format.h"
#include "engine/base/Value.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"

namespace cb {
namespace {

// Must stay in lower case: it is looked up as it stands, among keys that went through ToLower.
constexpr char kFallbackChest[] = "silver";

} // namespace

void ChestSpriteData::Describe(Type<ChestSpriteData>& a_type)
{
    a_type.Required("bot", &ChestSpriteData::bot);
    a_type.Required("topClose", &ChestSpriteData::topClose);
    a_type.Required("topOpen", &ChestSpriteData::topOpen);
}

void RewardAnimData::Renderer::Describe(Type<Renderer>& a_type)
{
    a_type.Required("technicalName", &Renderer::technicalName);
    a_type.Required("spriteData", &Renderer::spriteData);
}

void RewardAnimData::Describe(Type<RewardAnimData>& a_type)
{
    a_type.Field("chestRenderers", &RewardAnimData::chestRenderers);
    a_type.Field("giftRenderers", &RewardAnimData::giftRenderers);
}

void RewardAnimData::OnLoaded()
{
    Init();
    // Missing data fails here, at loading, and not at the first unknown name, when at() in
    // GetSprites would throw.
    if (!m_chestRenderers.contains(kFallbackChest))
        throw DataError(Format("the fallback chest \"{0}\" is missing", kFallbackChest));
}

const RewardAnimData::Renderer& RewardAnimData::GetSprites(std::string_view a_chestName) const
{
    // Lowered like the keys, so "Gold" and "GOLD" both find an entry stored as "gold".
    const auto found = m_chestRenderers.find(ToLower(a_chestName));
    return found != m_chestRenderers.end() ? found->second : m_chestRenderers.at(kFallbackChest);
}

void RewardAnimData::Init()
{
    // Chests go in before gifts, which decides who wins when both lists use a name.
    for (const auto* renderers : {&chestRenderers, &giftRenderers})
        for (const Renderer& renderer : *renderers)
            AddRenderer(renderer.technicalName, renderer);
}

void RewardAnimData::AddRenderer(std::string_view a_technicalName, const Renderer& a_renderer)
{
    // try_emplace keeps the entry that is already there, so the first of two equal names wins.
    // Names that differ only in case count as equal.
    m_chestRenderers.try_emplace(ToLower(a_technicalName), a_renderer);
}

} // namespace cb
