// The portraits, or the frames, that the player can choose from: those owned, then those for sale.
#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace cb {

class AvatarItem;
class ScrollHider;

class AvatarShelf : public Component {
public:
    enum class EKind { Portrait, Frame };

    static void Describe(Type<AvatarShelf>& a_type);

    // Makes the missing tiles, moves those of what has been bought, and marks what is new.
    void UpdateList();
    bool Owns(const std::string& a_name) const;
    void MarkChosen(const std::string& a_name);
    // Whether what is for sale can be tried on and bought.
    void SetActiveButtonsNotOwned(bool a_isActive);

    // With the name of the item that was pressed.
    Signal<const std::string&> selected;

    EKind kind = EKind::Portrait;
    Ref<AvatarItem> itemTemplate;
    Ref<Node> ownedGroup;
    Ref<Node> notOwnedGroup;
    Ref<Node> notOwnedTitle;
    Ref<ScrollHider> scrollHider;

private:
    // A shelf behind its tab has had no layout to hide its tiles by.
    void OnEnable() override;
    const std::vector<std::string>& OwnedNames() const;
    std::vector<std::string>& UnseenNames() const;
    // a_guid is that of the product that sells the item.
    void AddItem(const std::string& a_name, const std::string& a_guid);
    void RefreshStatus(AvatarItem& a_item, bool a_isOwned);
    void DisplayNewItems();
    void Select(const std::string& a_name);

    std::map<std::string, Ref<AvatarItem>> m_items;
};

} // namespace cb
