// Counts those of a few chosen products that can be bought now, and hides while there is none.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace cb {

class Text;

class ShopBadge : public Component {
public:
    static void Describe(Type<ShopBadge>& a_type);

    void Refresh();

    Ref<Text> counterText;
    std::vector<std::string> trackedItems; // Guids.
    float checkTiming = 2;                 // seconds

private:
    void OnStart() override { Check(); }
    void Check();
};

} // namespace cb
