/*
 * Shows one characteristic at a given level and opens a list of its parts while it is pressed.
 * SetInfo keeps a copy of the record and the level, writes the labels, then measures them to place
 * the difference beside the value. DisplayDiff relies on the flag that SetInfo leaves behind, and
 * the press handlers reuse the stored record and level.
 */
#include "match/hud/cardview/CharacInfoItem.h"

#include "core/Core.h"
#include "core/localization/LocalizedText.h"
#include "engine/scene/Type.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/cardview/CharacInfoDisplayer.h"
#include "playerdata/DisplayAssets.h"
#include "playerdata/cards/CardManager.h"

namespace cb {
namespace {

constexpr float kDiffGap = 10;

} // namespace

void CharacInfoItem::Describe(Type<CharacInfoItem>& a_type)
{
    a_type.Field("icon", &CharacInfoItem::icon);
    a_type.Field("title", &CharacInfoItem::title);
    a_type.Field("value", &CharacInfoItem::value);
    a_type.Field("diff", &CharacInfoItem::diff);
    a_type.Field("diffRctrsf", &CharacInfoItem::diffRctrsf);
    a_type.Field("lvlUpBackgroundRctrsf", &CharacInfoItem::lvlUpBackgroundRctrsf);
    a_type.Optional("subCharacInfoDisplayer", &CharacInfoItem::subCharacInfoDisplayer);
}

void CharacInfoItem::SetInfo(const CardCharacInfo& a_info, int a_level)
{
    m_info = a_info;
    m_level = a_level;
    const auto look = Core::Instance().cardManager->GetCharacInfo("Charac_" + m_info.type);
    icon->sprite = look ? look->icon : nullptr;
    // Without a look there is no sprite, so the image is switched off instead of being drawn
    // empty.
    icon->SetEnabled(look != nullptr);
    if (look) {
        title->SetKey(m_info.label);
        ShowValues(look->GetUnitKey());
    } else {
        title->SetText("NULL");
        value->SetText("NULL");
        // Items are filled again for other cards, so a flag left from the previous one would let
        // DisplayDiff show a stale difference.
        hasDiffToDisplay = false;
    }
    // The labels of a hidden item would only be written when it is shown, too late to be measured.
    value->RefreshLoc();
    diff->RefreshLoc();
    diffRctrsf->SetWidth(diff->TextComponent().PreferredWidth());
    // The difference starts kDiffGap after the value's measured text: a value 40 wide puts it at
    // 50.
    diffRctrsf->SetPosition({value->TextComponent().PreferredWidth() + kDiffGap, 0});
}

void CharacInfoItem::ShowValues(const std::string& a_unitKey)
{
    CardCharacInfo::LevelValue entry;
    // With three values, level 5 reads index 2 and level -1 reads index 0. The empty test comes
    // first because size() - 1 would wrap around on an empty list; the entry then stays blank.
    if (!m_info.values.empty())
        entry = m_info.values[std::clamp<size_t>(std::max(m_level, 0), 0, m_info.values.size() - 1)];
    hasDiffToDisplay = !entry.diff.empty();
    if (a_unitKey.empty()) {
        LocalizedCharacInfo(*value, entry.value);
        LocalizedCharacInfo(*diff, entry.diff);
    } else {
        value->SetKey(a_unitKey, {entry.value});
        diff->SetKey(a_unitKey, {entry.diff});
    }
}

void CharacInfoItem::DisplayDiff(bool a_display)
{
    diffRctrsf->SetActive(a_display && hasDiffToDisplay);
    lvlUpBackgroundRctrsf->SetActive(a_display && hasDiffToDisplay);
}

void CharacInfoItem::LocalizedCharacInfo(LocalizedText& a_label, const std::string& a_text)
{
    const std::string key = "KEY_CARD_CHARACINFO_" + a_text;
    // The text itself serves as key when no entry exists for it, so plain numbers come through
    // here too.
    a_label.SetKey(LocalizationManager::Instance().Contains(key) ? key : a_text);
}

void CharacInfoItem::OnPointerDown(const PointerEvent&)
{
    if (!subCharacInfoDisplayer)
        return;
    subCharacInfoDisplayer->SetActive(!m_info.subInfos.empty());
    if (m_info.subInfos.empty())
        return;
    // The parts are shown at the same level as their parent, without differences, and the list is
    // resized because their number varies.
    subCharacInfoDisplayer->SetInfos(m_info.subInfos, m_level, false, true);
    subCharacInfoDisplayer->GetNode().SetWorldPosition(GetNode().WorldPosition());
}

void CharacInfoItem::OnPointerUp(const PointerEvent&)
{
    if (subCharacInfoDisplayer)
        subCharacInfoDisplayer->SetActive(false);
}

} // namespace cb
