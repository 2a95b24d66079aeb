// An entry of the inventory.
#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace cb {

class Image;
class InventoryGoods;
class InventoryPanel_ItemDetailPopup;
class Sprite;

class InventoryPanel_Item : public Component {
public:
    static void Describe(Type<InventoryPanel_Item>& a_type);

    void OnClick();
    void SetActiveHighlight(bool a_value);

    // Data() is null for the entry of lives, which OnClick and SetActiveHighlight both have to
    // allow for.
    Ref<InventoryGoods> goods;
    Ref<Image> highlight;
    Ref<InventoryPanel_ItemDetailPopup> itemDetailPopup;
    // SetActiveHighlight picks one of these two sprites each time it is called.
    std::shared_ptr<const Sprite> ingameBoosterHighlight;
    std::shared_ptr<const Sprite> pregameBoosterHighlight;
};

} // namespace cb
