/*
 * Fills one line of the inventory from m_data, where null selects the sprite, texts and count of
 * the lives instead of those of an item.
 */
#include "screens/collection/inventory/InventoryGoods.h"

#include "core/Core.h"
#include "core/localization/LocalizedText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cb {

void InventoryGoods::Describe(Type<InventoryGoods>& a_type)
{
    a_type.Field("icon", &InventoryGoods::icon);
    a_type.Field("titleText", &InventoryGoods::titleText);
    a_type.Optional("shadow", &InventoryGoods::shadow);
    a_type.Optional("descText", &InventoryGoods::descText);
    a_type.Optional("countText", &InventoryGoods::countText);
    a_type.Required("lifeSprite", &InventoryGoods::lifeSprite);
}

void InventoryGoods::SetData(std::shared_ptr<InventoryManager::Item> a_data)
{
    m_data = std::move(a_data);
    icon->sprite = m_data ? m_data->icon : lifeSprite;
    titleText->SetKey(m_data ? m_data->staticData.label : "KEY_GENERAL_LIFE");
    // The lives get no shadow sprite, unlike the icon above, which falls back to lifeSprite.
    if (shadow)
        shadow->sprite = m_data ? m_data->icon : nullptr;
    if (descText)
        descText->SetKey(m_data ? m_data->staticData.description : "KEY_GENERAL_LIFE_DESCRIPTION");
    UpdateQuantity();
}

void InventoryGoods::UpdateQuantity()
{
    // Reads the current number on each call, so that the count can follow a purchase without
    // setting the data again.
    if (countText)
        countText->SetText(std::to_string(m_data ? m_data->quantity : Core::Instance().inventoryManager->life));
}

std::string InventoryGoods::ContentType() const
{
    // An item whose id is 7 gives booster_7. The detail panel looks up its offers with this text.
    return m_data ? "booster_" + m_data->id : "life";
}

} // namespace cb
