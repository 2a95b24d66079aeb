// A blazon that a clan can choose.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "playerdata/clan/ClanBlazon.h"

namespace cb {

struct ClanBlazonPreset : Asset, ClanBlazon {
    static void Describe(Type<ClanBlazonPreset>& a_type);
};

} // namespace cb
