/*
 * Turns a clan emblem between its record form, ids and byte colours, and its drawable form,
 * sprites and colours. Both GenerateFromJson overloads end in the one that takes a BlazonRecord,
 * and ToJson goes back by reading the ids out of the sprite names. The prefixes therefore serve
 * both directions and must match the names of the sprites.
 */
#include "playerdata/clan/ClanBlazon.h"

#include "engine/base/Format.h"
#include "playerdata/DisplayAssets.h"

#include <fmt/format.h>

namespace cb {
namespace {

constexpr std::string_view kBackgroundPrefix = "Clan_Background_";
constexpr std::string_view kForegroundPrefix = "Clan_Foreground_";
constexpr std::string_view kIconPrefix = "Clan_Icon_";
constexpr float kMinOutlineAlpha = 0.05f;

// Pads the id to at least two digits: 7 gives "Clan_Icon_07" and 123 gives "Clan_Icon_123".
std::shared_ptr<const Sprite> LoadLayer(std::string_view a_prefix, uint16_t a_id)
{
    return LoadUiSprite(fmt::format("{}{:02}", a_prefix, a_id));
}

// Reverses LoadLayer through the sprite's name, so "Clan_Icon_07" gives 7. A missing sprite,
// another prefix or a tail that is no number gives 0, the id that the empty blazon uses.
uint16_t LayerId(std::string_view a_prefix, const std::shared_ptr<const Sprite>& a_sprite)
{
    if (!a_sprite || !a_sprite->Name().starts_with(a_prefix))
        return 0;
    return ParseInteger<uint16_t>(std::string_view(a_sprite->Name()).substr(a_prefix.size())).value_or(0);
}

} // namespace

ClanBlazon ClanBlazon::GenerateFromJson(const BlazonRecord& a_record)
{
    if (a_record.outlineColor.ToColor().a < kMinOutlineAlpha)
        return GetEmptyBlazon();
    return {LoadLayer(kBackgroundPrefix, a_record.backgroundId),
            LoadLayer(kForegroundPrefix, a_record.foregroundId),
            LoadLayer(kIconPrefix, a_record.iconId),
            a_record.backgroundColor.ToColor(),
            a_record.foregroundColor.ToColor(),
            a_record.outlineColor.ToColor()};
}

ClanBlazon ClanBlazon::GenerateFromJson(const stc_UpdatePlayerInfo::Blazon& a_record)
{
    const auto bytes = [](const auto& a_color) {
        return BlazonRecord::ByteColor{a_color.r, a_color.g, a_color.b, a_color.a};
    };
    return GenerateFromJson(BlazonRecord{a_record.backgroundId, a_record.foregroundId, a_record.iconId,
                                         bytes(a_record.backgroundColor), bytes(a_record.foregroundColor),
                                         bytes(a_record.outlineColor)});
}

// The outline is opaque here, so a low alpha means "none" in a record but not in the blazon made
// from it.
ClanBlazon ClanBlazon::GetEmptyBlazon()
{
    return {LoadLayer(kBackgroundPrefix, 0), LoadLayer(kForegroundPrefix, 0), LoadLayer(kIconPrefix, 0), kWhite, kWhite,
            Color{0.35f, 0.35f, 0.35f, 1}};
}

BlazonRecord ClanBlazon::ToJson() const
{
    using ByteColor = BlazonRecord::ByteColor;
    return {LayerId(kBackgroundPrefix, background),
            LayerId(kForegroundPrefix, foreground),
            LayerId(kIconPrefix, icon),
            ByteColor::FromColor(backgroundColor),
            ByteColor::FromColor(foregroundColor),
            ByteColor::FromColor(outlineColor)};
}

} // namespace cb
