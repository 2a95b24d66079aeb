// Gives each team its colour, from the palette that the player has chosen.
#pragma once

#include "core/EOwnership.h"
#include "core/Manager.h"
#include "core/colors/ColorPalette.h"
#include "engine/base/Signal.h"

namespace cb {

class ColorManager : public Component, public ManagerHooks {
public:
    static void Describe(Type<ColorManager>& a_type);

    // Selects the stored palette.
    void Init() override;

    // False when there is no such palette.
    bool SetColorPalette(int a_paletteId);

    // Magenta when the palette has no colour for that team.
    Color GetColor(uint8_t a_teamId, EOwnership a_ownership, bool a_darkVariant = false) const;

    std::vector<std::shared_ptr<ColorPalette>> palettes;
    int selectedPaletteId = 0;
    std::shared_ptr<ColorPalette> selectedPalette;
    Signal<> OnColorPaletteChange;

private:
    void Select(int a_paletteId);
};

} // namespace cb
