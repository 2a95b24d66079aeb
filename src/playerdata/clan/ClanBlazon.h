// A clan's emblem: three layered pictures and their colours.
#pragma once

#include "engine/render/Sprite.h"
#include "gamelink/protocol/PlayerMessages.h"
#include "playerdata/records/ClanRecords.h"

namespace cb {

struct ClanBlazon {
    // The emblem of a record; the empty one when its outline is transparent, which is how "none" travels.
    static ClanBlazon GenerateFromJson(const BlazonRecord& a_record);
    static ClanBlazon GenerateFromJson(const stc_UpdatePlayerInfo::Blazon& a_record);
    static ClanBlazon GetEmptyBlazon();

    BlazonRecord ToJson() const;

    std::shared_ptr<const Sprite> background;
    std::shared_ptr<const Sprite> foreground;
    std::shared_ptr<const Sprite> icon;
    Color backgroundColor{0, 0, 0, 1};
    Color foregroundColor{1, 1, 1, 1};
    Color outlineColor{1, 1, 1, 1};
};

} // namespace cb
