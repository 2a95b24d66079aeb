/*
 * Searches for clans by name, region, level and size, and lists the answer. Search sends the
 * filters and shows the loading circle; the answer comes through ClanTabPanel to UpdateList, which
 * fills the rows and ends the wait. Rows are pooled, so a new answer reuses those of the last one.
 */
#include "screens/menu/clan/ListClanSubTab.h"

#include "core/localization/LocalizedDropdown.h"
#include "engine/base/Format.h"
#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "online/ApiManager.h"
#include "playerdata/clan/Clan.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/shared/clan/ClanTexts.h"

#include <algorithm>

namespace cb {
namespace {

constexpr char kResultCount[] = "25";
constexpr char kNoFilter[] = "-1";

// A slider at 1 filters nothing.
std::string MinimumOf(const Slider& a_slider)
{
    // A slider at 1 sends -1, while one at 5 sends 5.
    return a_slider.GetValue() == 1 ? kNoFilter : FormatValue(a_slider.GetValue());
}

} // namespace

void ListClanSubTab::Describe(Type<ListClanSubTab>& a_type)
{
    a_type.Field("clanNameInputField", &ListClanSubTab::clanNameInputField);
    a_type.Field("levelMinSlider", &ListClanSubTab::levelMinSlider);
    a_type.Field("membersMinSlider", &ListClanSubTab::membersMinSlider);
    a_type.Field("regionDropdown", &ListClanSubTab::regionDropdown);
    a_type.Field("clanItemTemplate", &ListClanSubTab::clanItemTemplate);
    a_type.Field("loadingCircle", &ListClanSubTab::loadingCircle);
    a_type.Field("emptyNotice", &ListClanSubTab::emptyNotice);
    a_type.Action("Search", &ListClanSubTab::Search);
}

void ListClanSubTab::OnDisplay()
{
    // The flag is set by an answer and not by the request, so a page reopened before the answer
    // came searches again.
    if (m_isInit)
        return;
    if (regionDropdown->Count() == 0)
        regionDropdown->AddOptions(RegionKeys(ERegion::All));
    Search();
}

void ListClanSubTab::Search()
{
    // No offset is needed, unlike in EditClanSubTab, because this list begins at ERegion::All. The
    // cast relies on All being 0 and on the options following the enum's order.
    const auto region = static_cast<ERegion>(regionDropdown->GetSelectedValue());
    Api().RequestAPI(EApiRequest::RetrieveClans, {},
                     {{"clanCount", kResultCount},
                      {"name", clanNameInputField->GetText()},
                      {"localization", region == ERegion::All ? "" : std::string(RegionName(region))},
                      {"minLevel", MinimumOf(*levelMinSlider)},
                      {"memberCount", MinimumOf(*membersMinSlider)},
                      {"firstIndex", "0"},
                      {"privateStatus", kNoFilter}});
    loadingCircle->SetActive(true);
    emptyNotice->SetActive(false);
}

// Taken by value, since the list is filtered and sorted here and the caller's must stay as it is.
void ListClanSubTab::UpdateList(std::vector<ClanSummary> a_clans)
{
    // The player's own clan has its own page. Removing it can leave one row fewer than the server
    // sent.
    std::erase_if(a_clans, [](const ClanSummary& a_clan) { return a_clan.guid == Self().clanGuid; });
    // Most stars first; clans with equal totals keep the order of the answer.
    std::ranges::stable_sort(a_clans, std::greater(), &ClanSummary::totalStarCount);
    // The pool must match the filtered count before the loop indexes it.
    m_clanItems.Resize(*clanItemTemplate, a_clans.size());
    for (size_t index = 0; index < a_clans.size(); ++index)
        m_clanItems[index].SetClan(a_clans[index]);
    loadingCircle->SetActive(false);
    // Judged after the filter, so an answer holding only the player's own clan counts as empty.
    emptyNotice->SetActive(a_clans.empty());
    m_isInit = true;
}

} // namespace cb
