/*
 * Builds one tile per item name, for portraits or frames according to kind, and keeps the tiles in
 * m_items from one update to the next. UpdateList places the owned tiles, then those on sale, and
 * RefreshStatus gives a tile its group, buttons and colours. The group that a tile sits in is also
 * the record of ownership that SetActiveButtonsNotOwned reads. A press on a tile goes through
 * Select, which removes its new mark and then emits the name to whoever listens.
 */
#include "screens/collection/profile/AvatarShelf.h"

#include "core/Core.h"
#include "core/widgets/ScrollHider.h"
#include "engine/base/Lists.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "playerdata/DisplayAssets.h"
#include "playerdata/TempStorage.h"
#include "playerdata/profile/ProfileManager.h"
#include "playerdata/shop/ShopManager.h"
#include "screens/shared/NewMarks.h"
#include "screens/shared/avatar/AvatarFrameItem.h"
#include "screens/shared/avatar/AvatarPortraitItem.h"

namespace cb {

void AvatarShelf::Describe(Type<AvatarShelf>& a_type)
{
    a_type.Field("kind", &AvatarShelf::kind);
    a_type.Field("itemTemplate", &AvatarShelf::itemTemplate);
    a_type.Field("ownedGroup", &AvatarShelf::ownedGroup);
    a_type.Field("notOwnedGroup", &AvatarShelf::notOwnedGroup);
    a_type.Field("notOwnedTitle", &AvatarShelf::notOwnedTitle);
    a_type.Field("scrollHider", &AvatarShelf::scrollHider);
}

void AvatarShelf::UpdateList()
{
    // Owned items go first, so that the loop over products skips them. A tile made while its item
    // was on sale is reused after the purchase: it is found in m_items, and RefreshStatus moves it
    // to ownedGroup.
    for (const std::string& name : OwnedNames()) {
        if (!m_items.contains(name))
            AddItem(name, {});
        RefreshStatus(*m_items.at(name), true);
    }
    for (const auto& product : Core::Instance().shopManager->GetAllShopProducts()) {
        const RewardContent* content = product->SoleContent(kind == EKind::Portrait ? "portrait" : "frame");
        // If two products sell the same item, the first one's guid is kept.
        if (content && !m_items.contains(content->data)) {
            AddItem(content->data, product->apiProduct.guid);
            RefreshStatus(*m_items.at(content->data), false);
        }
    }
    notOwnedTitle->SetActive(notOwnedGroup->ChildCount() > 0);
    DisplayNewItems();
    scrollHider->UpdateArray();
}

void AvatarShelf::OnEnable()
{
    scrollHider->UpdateArray();
}

bool AvatarShelf::Owns(const std::string& a_name) const
{
    return Contains(OwnedNames(), a_name);
}

void AvatarShelf::MarkChosen(const std::string& a_name)
{
    // Each tile is set, so the former choice loses its mark; a name without a tile clears them
    // all.
    for (const auto& [name, item] : m_items)
        item->chosenMark->SetActive(name == a_name);
}

void AvatarShelf::SetActiveButtonsNotOwned(bool a_isActive)
{
    for (const auto& [name, item] : m_items) {
        if (item->GetNode().Parent() == notOwnedGroup) {
            item->getButton->SetActive(a_isActive);
            item->button->SetInteractable(a_isActive);
        }
    }
}

const std::vector<std::string>& AvatarShelf::OwnedNames() const
{
    return kind == EKind::Portrait ? Self().ownedPortraits : Self().ownedFrames;
}

std::vector<std::string>& AvatarShelf::UnseenNames() const
{
    TempStorage& storage = *Core::Instance().tempStorage;
    return kind == EKind::Portrait ? storage.newPortraitsUnlocked : storage.newFramesUnlocked;
}

void AvatarShelf::AddItem(const std::string& a_name, const std::string& a_guid)
{
    AvatarItem& item = Instantiate(*itemTemplate, itemTemplate->GetNode().Parent());
    item.GetNode().SetName(a_name);
    item.SetActive(true);
    // The type of itemTemplate must match kind, because a cast to the wrong reference type throws
    // std::bad_cast.
    if (kind == EKind::Portrait)
        dynamic_cast<AvatarPortraitItem&>(item).SetData(LoadDataAsset<AvatarPortrait>(a_name), a_guid);
    else
        dynamic_cast<AvatarFrameItem&>(item).SetData(LoadDataAsset<AvatarFrame>(a_name), a_guid);
    // Captures the name by value, since the referenced string may not outlive this call.
    item.button->clicked.Connect(*this, [this, a_name] { Select(a_name); });
    m_items[a_name] = &item;
}

void AvatarShelf::RefreshStatus(AvatarItem& a_item, bool a_isOwned)
{
    a_item.GetNode().SetParent(a_isOwned ? *ownedGroup : *notOwnedGroup);
    a_item.getButton->SetActive(!a_isOwned);
    // A tile on sale cannot be pressed until SetActiveButtonsNotOwned(true) allows it.
    a_item.button->SetInteractable(a_isOwned);
    a_item.SetBlackAndWhite(!a_isOwned);
}

// Both what was won and what has just come on sale.
void AvatarShelf::DisplayNewItems()
{
    const Core& core = Core::Instance();
    // A copy, so that adding the names on sale leaves the stored list of unseen items as it was.
    std::vector<std::string> names = UnseenNames();
    for (const std::string& guid : core.tempStorage->newShopProductsUnlocked) {
        if (const auto product = core.shopManager->GetShopProduct(guid);
            product && !product->apiProduct.content.empty())
            names.push_back(product->apiProduct.content.front().data);
    }
    for (const auto& [name, item] : m_items)
        item->DisplayNewItemObj(Contains(names, name));
}

void AvatarShelf::Select(const std::string& a_name)
{
    MarkAsSeen(UnseenNames(), a_name);
    m_items.at(a_name)->DisplayNewItemObj(false);
    selected.Emit(a_name);
}

} // namespace cb
