// The pictures of every kind of chest and gift, by name.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <map>

namespace cb {

class Sprite;

struct ChestSpriteData : Asset {
    static void Describe(Type<ChestSpriteData>& a_type);

    std::shared_ptr<const Sprite> bot;
    std::shared_ptr<const Sprite> topClose;
    std::shared_ptr<const Sprite> topOpen;
};

class RewardAnimData : public Asset {
public:
    struct Renderer {
        static void Describe(Type<Renderer>& a_type);

        std::string technicalName;
        std::shared_ptr<const ChestSpriteData> spriteData;
    };

    static void Describe(Type<RewardAnimData>& a_type);
    void OnLoaded() override;

    // Case does not matter. An unknown name gives the "silver" chest.
    const Renderer& GetSprites(std::string_view a_chestName) const;

    std::vector<Renderer> chestRenderers;
    std::vector<Renderer> giftRenderers;

private:
    void Init();
    void AddRenderer(std::string_view a_technicalName, const Renderer& a_renderer);

    std::map<std::string, Renderer> m_chestRenderers;
};

} // namespace cb
