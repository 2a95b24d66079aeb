// One line of the inventory, which is either a booster or the player's lives, as its three views show it.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/inventory/InventoryManager.h"

namespace cb {

class Image;
class LocalizedText;
class Text;

class InventoryGoods : public Component {
public:
    static void Describe(Type<InventoryGoods>& a_type);

    void SetData(std::shared_ptr<InventoryManager::Item> a_data);
    void SetLifeData() { SetData(nullptr); }
    void UpdateQuantity();

    // Null for the lives.
    const std::shared_ptr<InventoryManager::Item>& Data() const { return m_data; }
    // As the content of a product names it.
    std::string ContentType() const;

    Ref<Image> icon;
    Ref<LocalizedText> titleText;
    // These three are optional.
    Ref<Image> shadow;
    Ref<LocalizedText> descText;
    Ref<Text> countText;
    std::shared_ptr<const Sprite> lifeSprite;

private:
    std::shared_ptr<InventoryManager::Item> m_data;
};

} // namespace cb
