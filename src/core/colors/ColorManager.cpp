/*
 * Keeps one palette selected and turns a team into the colour that the local player sees. Init and
 * SetColorPalette both go through Select, which also stores the choice, but only SetColorPalette
 * raises the change signal. GetColor reads the selected palette, so a selection has to come first.
 */
#include "core/colors/ColorManager.h"

#include "core/Core.h"
#include "core/ManagerViews.h"
#include "core/containers/IListExtensions.h"
#include "engine/scene/Type.h"
#include "engine/storage/Storage.h"

namespace cb {
namespace {

using IListExtensions::InBounds;

constexpr std::string_view kPreference = "ColorPalette";
constexpr Color kMagenta{1, 0, 1, 1};
constexpr uint8_t kNoTeam = 255;

} // namespace

void ColorManager::Describe(Type<ColorManager>& a_type)
{
    a_type.Required("palettes", &ColorManager::palettes);
}

void ColorManager::Init()
{
    const int stored = Prefs().GetInt(kPreference);
    // A stored index that no longer fits becomes 0, and Select writes that back. With no palettes
    // at all, Select throws.
    Select(InBounds(palettes, stored) ? stored : 0);
}

bool ColorManager::SetColorPalette(int a_paletteId)
{
    if (!InBounds(palettes, a_paletteId))
        return false;
    if (a_paletteId != selectedPaletteId) {
        Select(a_paletteId);
        OnColorPaletteChange.Emit();
    }
    return true;
}

void ColorManager::Select(int a_paletteId)
{
    // Throws on a bad index before the id or the preference changes.
    selectedPalette = palettes.at(a_paletteId);
    selectedPaletteId = a_paletteId;
    Prefs().SetInt(kPreference, a_paletteId);
}

Color ColorManager::GetColor(uint8_t a_teamId, EOwnership a_ownership, bool a_darkVariant) const
{
    const ColorPalette& palette = Require(selectedPalette.get());
    const auto* player = Core::Instance().Find<LocalPlayerView>(EManager::Player);
    const uint8_t localTeam = player ? player->LocalTeamId() : kNoTeam;

    // With local team 2, teams 0 and 1 use entries 0 and 1, and team 3 uses entry 2.
    if (a_teamId != localTeam) {
        // The local team takes no place in the list.
        const int index = a_teamId > localTeam ? a_teamId - 1 : a_teamId;
        const std::vector<Color>& colors = a_darkVariant ? palette.ennemiesDarkColors : palette.ennemiesColors;
        return InBounds(colors, index) ? colors[index] : kMagenta;
    }
    // Only the local team gets here, so ownership just separates the player from teammates.
    switch (a_ownership) {
    case EOwnership::None:
    case EOwnership::Self:
        return a_darkVariant ? palette.darkSelfColor : palette.selfColor;
    case EOwnership::Ally:
    case EOwnership::Enemy:
    case EOwnership::Neutral:
        return a_darkVariant ? palette.darkAlliesColor : palette.alliesColor;
    }
    return kMagenta;
}

} // namespace cb
