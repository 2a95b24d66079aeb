// The colours and the points icon of some leagues' ladders.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace cb {

class Sprite;

struct LeagueStyle {
    static void Describe(Type<LeagueStyle>& a_type);

    std::vector<std::string> guidsToApply;
    Color primaryColor;
    Color secondaryColor;
    std::shared_ptr<const Sprite> icon;
};

} // namespace cb
