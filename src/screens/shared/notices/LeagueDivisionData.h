// The picture and the name of each division of a league. The asset "LeagueDivisions" holds them.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace cb {

class Sprite;

struct LeagueDivisionData : Asset {
    struct DivisionData {
        static void Describe(Type<DivisionData>& a_type);

        std::shared_ptr<const Sprite> icon;
        std::string keyLoc;
    };

    static void Describe(Type<LeagueDivisionData>& a_type);

    // Divisions count from 1. One outside the list gives the nearest.
    const DivisionData& Get(int64_t a_division) const;
    // Divisions count from 1. One outside the list has none.
    const DivisionData* Find(int64_t a_division) const;

    std::vector<DivisionData> divisions;
};

} // namespace cb
