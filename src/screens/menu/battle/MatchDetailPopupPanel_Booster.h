// Switches one booster on or off for the coming match.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/inventory/InventoryManager.h"

namespace cb {

class AnchoredRect;
class Image;
class LocalizedText;
class Text;

class MatchDetailPopupPanel_Booster : public Component {
public:
    static void Describe(Type<MatchDetailPopupPanel_Booster>& a_type);

    // No item hides the toggle.
    void SetItem(std::shared_ptr<InventoryManager::Item> a_item);
    // A booster that is out of stock stays off.
    void SetActivated(bool a_value, bool a_hideError);
    void OnClick() { SetActivated(m_item && !m_item->isActivated, false); }

    Ref<AnchoredRect> rtrsf;
    Ref<Image> icon;
    Ref<Text> quantityText;
    Ref<LocalizedText> labelText;
    Ref<Image> activatedImage;

private:
    std::shared_ptr<InventoryManager::Item> m_item;
};

} // namespace cb
