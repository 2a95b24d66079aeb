/*
 * Spreads a card's characteristics over a fixed set of items and sizes the rectangle around them.
 * SetInfos drives it: FillCharacItems fills and shows the items, DisplayDiff then switches their
 * differences, and Resize runs on request.
 */
#include "match/hud/cardview/CharacInfoDisplayer.h"

#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "match/hud/cardview/CharacInfoItem.h"

namespace cb {

void CharacInfoDisplayer::Describe(Type<CharacInfoDisplayer>& a_type)
{
    a_type.Field("displayedCharacInfos", &CharacInfoDisplayer::displayedCharacInfos);
    a_type.Field("rtrsf", &CharacInfoDisplayer::rtrsf);
    a_type.Field("itemSize", &CharacInfoDisplayer::itemSize);
    a_type.Field("baseSize", &CharacInfoDisplayer::baseSize);
    a_type.Action("DisplayDiff", &CharacInfoDisplayer::DisplayDiff);
}

void CharacInfoDisplayer::SetInfos(std::span<const CardCharacInfo> a_infos, int a_level, bool a_showDiff, bool a_resize)
{
    displayedCharacCount = static_cast<int>(a_infos.size());
    FillCharacItems(displayedCharacInfos, a_infos, a_level);
    // Has to follow FillCharacItems, which decides the items that are active and whether each has
    // a difference to show.
    DisplayDiff(a_showDiff);
    if (a_resize)
        Resize();
}

void CharacInfoDisplayer::DisplayDiff(bool a_display)
{
    for (const Ref<CharacInfoItem>& item : displayedCharacInfos) {
        // The shown items form one run from the front, so the first inactive one ends the work.
        if (!item->GetNode().IsActive())
            break;
        item->DisplayDiff(a_display);
    }
}

void CharacInfoDisplayer::Resize()
{
    if (!displayedCharacInfos.empty()) {
        AnchoredRect& first = AnchoredRect::Of(displayedCharacInfos.front()->GetNode());
        // A lone item takes the full width. From two on, the first keeps to the left half.
        first.SetAnchorMax({displayedCharacCount < 2 ? 1.0f : 0.5f, first.AnchorMax().y});
    }
    // Columns by rows, with the rows rounded up: 1 characteristic gives 1 x 1, 3 give 2 x 2, and
    // none gives 0 x 0, which leaves baseSize alone.
    const Vec2 cells(std::min(displayedCharacCount, 2), (displayedCharacCount + 1) / 2);
    rtrsf->SetSize(baseSize + itemSize * cells);
}

int FillCharacItems(std::span<const Ref<CharacInfoItem>> a_items, std::span<const CardCharacInfo> a_infos, int a_level)
{
    const size_t shown = std::min(a_items.size(), a_infos.size());
    for (size_t index = 0; index < a_items.size(); ++index) {
        a_items[index]->SetActive(index < shown);
        if (index < shown)
            a_items[index]->SetInfo(a_infos[index], a_level);
    }
    return static_cast<int>(shown);
}

} // namespace cb
