/*
 * Fetches the kinds of match that can be created, narrows them by the player's text and asks the
 * server to open one. Display sends the first request, UpdateMatch stores the answer, and
 * UpdateMatchFilter rebuilds the dropdown and m_filteredMatch side by side, so that option n
 * stands for entry n - 1. CreateMatchInstance relies on that offset. It also shows the waiting
 * object, which stays up until the result handler hides it.
 */
#include "screens/menu/instances/MainMenu_MatchInstanceCreation.h"

#include "core/localization/LocalizationManager.h"
#include "engine/base/Format.h"
#include "engine/base/Lists.h"
#include "engine/scene/Type.h"
#include "engine/storage/Storage.h"
#include "engine/text/RichText.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/api/EApiRequest.h"

namespace cb {
namespace {

constexpr std::string_view kFilterPreference = "MatchInstanceCreation_MatchFilter";
constexpr int kPopupWidth = 700;
constexpr int kPopupHeight = 400;
// These read the same in every language; a kind is named in the server's own words.
constexpr std::string_view kNoKind = "<size=25>None</size>";
constexpr std::string_view kKindOption = "<u>{0}</u>\n\n<size=14>Gametype: {1}\n{2}\nMap: {3}\n{4}</size>";

} // namespace

void MainMenu_MatchInstanceCreation::Describe(Type<MainMenu_MatchInstanceCreation>& a_type)
{
    a_type.Field("matchDropdown", &MainMenu_MatchInstanceCreation::matchDropdown);
    a_type.Field("matchFilter", &MainMenu_MatchInstanceCreation::matchFilter);
    a_type.Field("matchName", &MainMenu_MatchInstanceCreation::matchName);
    a_type.Field("waitingObj", &MainMenu_MatchInstanceCreation::waitingObj);
    a_type.Action("Display", &MainMenu_MatchInstanceCreation::Display);
    a_type.Action("UpdateMatchFilter", &MainMenu_MatchInstanceCreation::UpdateMatchFilter);
    a_type.Action("CreateMatchInstance", &MainMenu_MatchInstanceCreation::CreateMatchInstance);
}

void MainMenu_MatchInstanceCreation::Display(bool a_value)
{
    // Asked for on each call, a hiding one too, until a list has arrived. An empty list counts as
    // arrived.
    if (!m_matches)
        Api().RequestAPI(EApiRequest::RetrieveMatchCreationList);
    SetActive(a_value);
    if (a_value)
        matchFilter->SetText(Prefs().GetString(kFilterPreference));
}

void MainMenu_MatchInstanceCreation::UpdateMatch(const std::vector<CreatableMatch>& a_matches)
{
    m_matches = a_matches;
    UpdateMatchFilter();
}

void MainMenu_MatchInstanceCreation::UpdateMatchFilter()
{
    // Saved before the check below, so that text typed while the list is still on its way is kept
    // too.
    Prefs().SetString(kFilterPreference, matchFilter->GetText());
    if (!m_matches)
        return;
    const std::string filter = ToLower(matchFilter->GetText());
    m_filteredMatch.clear();
    matchDropdown->SetOptions({std::string(kNoKind)});
    for (const CreatableMatch& match : *m_matches) {
        // An empty filter is found at the start of every label, so it lets all kinds through.
        if (ToLower(match.label).find(filter) == std::string::npos)
            continue;
        // Must stay paired with AddOption: a kind added to one side only would shift every later
        // choice.
        m_filteredMatch.push_back(match);
        matchDropdown->AddOption(Format(kKindOption, Literal(match.label), Literal(match.gameTypeCategory),
                                        Literal(match.gametype), Literal(match.map), Literal(match.selectionCriteria)));
    }
}

void MainMenu_MatchInstanceCreation::CreateMatchInstance()
{
    // Option 3 reads m_filteredMatch[2]. Option 0, the "None" entry, gives -1, which has to come
    // back as null to reach the popup.
    const CreatableMatch* match = ItemAt(m_filteredMatch, matchDropdown->GetValue() - 1);
    if (!match) {
        Announce::Popup({"KEY_GENERIC_ERROR", "KEY_MATCH_ERROR_NO_MATCH_SELECTED", kPopupWidth, kPopupHeight});
        return;
    }
    const std::string& name = matchName->GetText();
    // The server gets the kind by its name, but an empty name field falls back to the label, the
    // wording the player saw in the list.
    Api().RequestAPI(EApiRequest::CreateMatchInstance, {},
                     {{"match", match->name}, {"name", name.empty() ? match->label : name}});
    waitingObj->SetActive(true);
}

void MainMenu_MatchInstanceCreation::OnMatchInstanceCreationResult(bool a_success, const std::string& a_reason)
{
    Announce::Popup({.titleKey = "KEY_MATCH_ERROR_INSTANCE_CREATION_TITLE",
                     .messageKey = a_success ? "KEY_MATCH_ERROR_INSTANCE_CREATION_SUCCESS"
                                             : "KEY_MATCH_ERROR_INSTANCE_CREATION_FAILED",
                     .width = kPopupWidth,
                     .height = kPopupHeight,
                     .messageParams = {a_reason}});
    waitingObj->SetActive(false);
}

} // namespace cb
