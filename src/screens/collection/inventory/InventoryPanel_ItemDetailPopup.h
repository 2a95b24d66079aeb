// The sheet that slides up over the inventory to describe an entry, and leads on to its offers.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class AnchoredRect;
class InventoryGoods;
class InventoryPanel;

class InventoryPanel_ItemDetailPopup : public Component {
public:
    static void Describe(Type<InventoryPanel_ItemDetailPopup>& a_type);

    void Display(bool a_value, bool a_animate);
    void OnClick();
    void Close();
    void PlayFxSound(std::string_view a_name);

    Ref<InventoryPanel> inventoryPanel;
    Ref<AnchoredRect> bottomRtrsf;
    Ref<InventoryGoods> goods;
};

} // namespace cb
