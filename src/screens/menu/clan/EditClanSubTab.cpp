/*
 * Runs one form for two tasks, founding a clan and changing the player's own. OnDisplay looks at
 * Self().clan to decide which widgets show and which values they start with. CreateClan and
 * SaveClanSettings then read the widgets back through the four field methods, so both requests
 * write a value the same way. The emblem being edited lives in clanBlazonDisplayer alone: the
 * preset tiles write to it and BlazonField reads it.
 */
#include "screens/menu/clan/EditClanSubTab.h"

#include "core/Core.h"
#include "core/content/AssetLoader.h"
#include "core/localization/LocalizedDropdown.h"
#include "engine/animation/Tween.h"
#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "engine/scene/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "online/ApiManager.h"
#include "online/rest/ApiAnswer.h"
#include "playerdata/Announce.h"
#include "playerdata/TempStorage.h"
#include "playerdata/clan/Clan.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/menu/clan/ClanBlazonPreset.h"
#include "screens/menu/clan/ClanTabPanel.h"
#include "screens/shared/ListRows.h"
#include "screens/shared/clan/ClanBlazonDisplayer.h"
#include "screens/shared/clan/ClanTexts.h"

namespace cb {
namespace {

// The dropdown starts at this region, so its index is the region's enum value less this one's.
// ShowSettings and RegionField must convert with the same offset.
constexpr ERegion kFirstRegion = ERegion::Africa;
constexpr ERegion kDefaultRegion = ERegion::Europe;
constexpr int kShortestName = 4; // UTF-16 units

// Each character counts at its first byte, and twice when it takes four.
int Utf16Length(std::string_view a_text)
{
    int length = 0;
    // A two-byte letter such as C3 A9 gives 1 + 0 = 1. The four bytes F0 9F 98 80 give 2 + 0 + 0 +
    // 0 = 2, the surrogate pair they take in UTF-16.
    for (const unsigned char byte : a_text)
        length += ((byte & 0xC0) != 0x80) + (byte >= 0xF0);
    return length;
}

} // namespace

void EditClanSubTab::Describe(Type<EditClanSubTab>& a_type)
{
    a_type.Field("clanTabPanel", &EditClanSubTab::clanTabPanel);
    a_type.Field("clanNameInputField", &EditClanSubTab::clanNameInputField);
    a_type.Field("clanName", &EditClanSubTab::clanName);
    a_type.Field("clanBlazonDisplayer", &EditClanSubTab::clanBlazonDisplayer);
    a_type.Field("levelMinSlider", &EditClanSubTab::levelMinSlider);
    a_type.Field("regionDropdown", &EditClanSubTab::regionDropdown);
    a_type.Field("privateToggle", &EditClanSubTab::privateToggle);
    a_type.Field("activeOnlyOnCreation", &EditClanSubTab::activeOnlyOnCreation);
    a_type.Field("activeOnlyOnEdit", &EditClanSubTab::activeOnlyOnEdit);
    a_type.Field("loadingObject", &EditClanSubTab::loadingObject);
    a_type.Field("clanBlazonDisplayerTemplate", &EditClanSubTab::clanBlazonDisplayerTemplate);
    a_type.Field("createClanButtonText", &EditClanSubTab::createClanButtonText);
    a_type.Action("CreateClan", &EditClanSubTab::CreateClan);
    a_type.Action("SaveClanSettings", &EditClanSubTab::SaveClanSettings);
}

void EditClanSubTab::OnDisplay()
{
    // The page is displayed many times but the options are added once; otherwise they would pile
    // up.
    if (regionDropdown->Count() == 0)
        regionDropdown->AddOptions(RegionKeys(kFirstRegion));

    const std::shared_ptr<Clan>& clan = Self().clan;
    for (const Ref<Node>& node : activeOnlyOnCreation)
        node->SetActive(!clan);
    for (const Ref<Node>& node : activeOnlyOnEdit)
        node->SetActive(clan != nullptr);
    if (clan) {
        clanName->SetLiteral(clan->name);
        // Drops an emblem that was picked but not saved, as the clan's own is loaded on each
        // display.
        clanBlazonDisplayer->LoadPreset(clan->blazon);
        ShowSettings(clan->minLevel, clan->isPrivate, clan->region);
    } else {
        clanNameInputField->SetText({});
        // A new clan starts at level 1, open, in the default region. The emblem is left as it was,
        // so an earlier pick survives.
        ShowSettings(1, false, kDefaultRegion);
    }
    createClanButtonText->SetText(PointsText(Core::Instance().tempStorage->clanCreationCost, "thune"));
    // A creation whose answer came while the tab was hidden has left it on.
    loadingObject->SetActive(false);

    // The exchange returns the old flag and sets it in one step, so the tiles are built on the
    // first display only.
    if (!std::exchange(m_clanIconPresetLoaded, true))
        LoadPresets();
}

void EditClanSubTab::ShowSettings(int a_minLevel, bool a_isPrivate, ERegion a_region)
{
    levelMinSlider->SetValue(static_cast<float>(a_minLevel));
    privateToggle->SetOn(a_isPrivate);
    // A region before the first one offered would give a negative index, so the default is shown
    // in its place.
    const ERegion offered = a_region < kFirstRegion ? kDefaultRegion : a_region;
    regionDropdown->SetValue(static_cast<int>(offered) - static_cast<int>(kFirstRegion));
}

void EditClanSubTab::LoadPresets()
{
    const auto presets = Core::Instance().assetLoader->GetAllAssetFromBundle<ClanBlazonPreset>("dataassets");
    for (const std::shared_ptr<ClanBlazonPreset>& preset : presets) {
        ClanBlazonDisplayer& tile = AddListRow(*clanBlazonDisplayerTemplate);
        tile.LoadPreset(*preset);
        // The handler holds the tile by reference and reads its preset at the click, so the tile
        // must live as long as the connection.
        Require(tile.GetNode().Get<Button>()).clicked.Connect(*this, [this, &tile] { SelectClanBlazon(tile); });
    }
    // A founder begins with a random emblem; for a clan member this would overwrite the one
    // OnDisplay has just loaded.
    if (!Self().HasClan() && !presets.empty())
        clanBlazonDisplayer->LoadPreset(*Random::Pick(presets));
}

void EditClanSubTab::SelectClanBlazon(const ClanBlazonDisplayer& a_blazon)
{
    clanBlazonDisplayer->LoadPreset(a_blazon.GetPreset());
    Node& preview = clanBlazonDisplayer->GetNode();
    // A punch still running is finished first, so that quick clicks do not start the next one from
    // a half-scaled preview.
    CompleteTweens(preview);
    PunchScale(preview, Vec2(0.15f), 0.3f, 6, 0.5f);
}

void EditClanSubTab::CreateClan()
{
    // The checks run in this order and stop at the first that fails, so a player short of both
    // thune and letters hears only about the thune.
    if (Self().HasClan())
        return;
    if (Self().thune < Core::Instance().tempStorage->clanCreationCost)
        return Announce::Refusal("KEY_CLAN_FORBIDDEN_FEW_THUNE");
    // Three plain letters are refused and four pass, as do two four-byte characters, which count 2
    // + 2.
    if (Utf16Length(clanNameInputField->GetText()) < kShortestName)
        return Announce::Refusal("KEY_CLAN_FORBIDDEN_NAME_TOO_SHORT");

    Api().RequestAPI(EApiRequest::CreateClan, {},
                     {{"name", clanNameInputField->GetText()},
                      MinLevelField(),
                      RegionField(),
                      PrivacyField(),
                      BlazonField(),
                      {"maxPlayer", std::to_string(Clan::kMaxMemberCount)}});
    // Stays on until ClanTabPanel receives the creation result or the form is displayed again.
    loadingObject->SetActive(true);
    Announce::UiSound("NormalClick");
}

void EditClanSubTab::SaveClanSettings()
{
    // Neither the name nor the member limit is sent, so an edit covers just these four settings.
    if (Self().HasClan())
        Api().RequestAPI(EApiRequest::UpdateClan, {kMe},
                         {RegionField(), MinLevelField(), BlazonField(), PrivacyField()});
    // Leaves the form at once, without waiting for the server's answer.
    clanTabPanel->OnYourClanTabSelected();
}

ApiParameter EditClanSubTab::RegionField() const
{
    // The reverse of ShowSettings: index 0 is kFirstRegion.
    const auto region = static_cast<ERegion>(regionDropdown->GetSelectedValue() + static_cast<int>(kFirstRegion));
    return {"localization", std::string(RegionName(region))};
}

ApiParameter EditClanSubTab::MinLevelField() const
{
    // The cast drops any fraction, so 7.9 is sent as 7.
    return {"minLevel", std::to_string(static_cast<int>(levelMinSlider->GetValue()))};
}

ApiParameter EditClanSubTab::BlazonField() const
{
    return {"blazon", ToJson(clanBlazonDisplayer->GetPreset().ToJson())};
}

ApiParameter EditClanSubTab::PrivacyField() const
{
    return {"isPrivate", privateToggle->IsOn() ? "1" : "0"};
}

} // namespace cb
