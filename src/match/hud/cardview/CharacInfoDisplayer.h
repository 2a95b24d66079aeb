// A card's characteristics, in one column or two. The template "CharacList" carries it.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace cb {

class AnchoredRect;
class CharacInfoItem;
struct CardCharacInfo;

class CharacInfoDisplayer : public Component {
public:
    static void Describe(Type<CharacInfoDisplayer>& a_type);

    // Those beyond the number of items are not shown.
    void SetInfos(std::span<const CardCharacInfo> a_infos, int a_level, bool a_showDiff, bool a_resize);
    // Shows or hides what the next level adds.
    void DisplayDiff(bool a_display);
    // Fits the rectangle around the items.
    void Resize();

    std::vector<Ref<CharacInfoItem>> displayedCharacInfos;
    Ref<AnchoredRect> rtrsf;
    Vec2 itemSize{0};
    Vec2 baseSize{0};
    int displayedCharacCount = 0;
};

// Gives each item its characteristic and hides the items left over. Returns how many are shown.
int FillCharacItems(std::span<const Ref<CharacInfoItem>> a_items, std::span<const CardCharacInfo> a_infos, int a_level);

} // namespace cb
