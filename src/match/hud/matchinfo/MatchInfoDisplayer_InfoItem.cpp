/*
 * Shows a match's information entries in a fixed set of slots. Fill chooses the entries by
 * location and hands each to a slot's DisplayInfo, which writes the text and the two icons and
 * switches the slot on. Slots are reused from match to match, so those that get no entry are
 * switched off.
 */
#include "match/hud/matchinfo/MatchInfoDisplayer_InfoItem.h"

#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Lists.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace cb {
namespace {

// An empty name loads nothing. The image is switched off then, and also when the loader finds no
// sprite, so that no blank rectangle is drawn.
void ShowIcon(Image& a_image, const std::string& a_name, Color a_color)
{
    a_image.sprite =
        a_name.empty() ? nullptr : Core::Instance().assetLoader->GetAssetFromBundle<Sprite>(a_name, "graphics/ui");
    a_image.color = a_color;
    a_image.SetEnabled(a_image.sprite != nullptr);
}

} // namespace

void MatchInfoDisplayer_InfoItem::Describe(Type<MatchInfoDisplayer_InfoItem>& a_type)
{
    a_type.Field("icon", &MatchInfoDisplayer_InfoItem::icon);
    a_type.Field("secondIcon", &MatchInfoDisplayer_InfoItem::secondIcon);
    a_type.Field("infoText", &MatchInfoDisplayer_InfoItem::infoText);
}

void MatchInfoDisplayer_InfoItem::Fill(std::span<const Ref<MatchInfoDisplayer_InfoItem>> a_slots,
                                       std::span<const MatchRecord::Info> a_entries, std::string_view a_location)
{
    // Counts the slots filled. With 4 slots and the entries POPUP, PAGE, POPUP, the location POPUP
    // fills slots 0 and 1 and hides 2 and 3.
    size_t used = 0;
    for (const MatchRecord::Info& entry : a_entries) {
        if (entry.location == a_location && used < a_slots.size())
            a_slots[used++]->DisplayInfo(entry);
    }
    // The count never passes the number of slots, so the subspan is valid, and empty when they are
    // all in use.
    for (const Ref<MatchInfoDisplayer_InfoItem>& slot : a_slots.subspan(used))
        slot->Hide();
}

Color MatchInfoDisplayer_InfoItem::ParseColor(std::string_view a_name)
{
    using Named = std::pair<std::string_view, Color>;
    static constexpr Named kColors[] = {
        {"RED", {1, 0, 0, 1}},
        {"GREEN", {0, 1, 0, 1}},
        {"BLUE", {0.3160377f, 0.5973842f, 1, 1}},
        {"PURPLE", {1, 0, 1, 1}},
        {"YELLOW", {1, 0.9215686f, 0.01568628f, 1}},
    };
    const Named* found = FindBy(kColors, a_name, &Named::first);
    return found ? found->second : kWhite;
}

void MatchInfoDisplayer_InfoItem::DisplayInfo(const MatchRecord::Info& a_entry)
{
    infoText->SetText(Loc(a_entry.title) + '\n' + Loc(a_entry.content));
    ShowIcon(*icon, a_entry.mainIcon, ParseColor(a_entry.mainColor));
    ShowIcon(*secondIcon, a_entry.secondIcon, ParseColor(a_entry.secondColor));
    // An earlier Fill may have hidden this slot.
    SetActive(true);
}

} // namespace cb
