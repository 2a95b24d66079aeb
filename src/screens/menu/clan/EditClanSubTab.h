// The form of the clan tab: it founds a clan, or changes the settings of the player's own.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/api/RequestSender.h"
#include "playerdata/records/ClanRecords.h"

namespace cb {

class ClanBlazonDisplayer;
class ClanTabPanel;
class InputField;
class LocalizedDropdown;
class Slider;
class Text;
class Toggle;

class EditClanSubTab : public Component {
public:
    static void Describe(Type<EditClanSubTab>& a_type);

    void OnDisplay();
    void CreateClan();
    void SaveClanSettings();
    void SelectClanBlazon(const ClanBlazonDisplayer& a_blazon);

    Ref<ClanTabPanel> clanTabPanel;
    Ref<InputField> clanNameInputField;
    Ref<Text> clanName;
    Ref<ClanBlazonDisplayer> clanBlazonDisplayer;
    Ref<Slider> levelMinSlider;
    Ref<LocalizedDropdown> regionDropdown;
    Ref<Toggle> privateToggle;
    std::vector<Ref<Node>> activeOnlyOnCreation;
    std::vector<Ref<Node>> activeOnlyOnEdit;
    Ref<Node> loadingObject;
    Ref<ClanBlazonDisplayer> clanBlazonDisplayerTemplate; // With a button.
    Ref<Text> createClanButtonText;

private:
    void ShowSettings(int a_minLevel, bool a_isPrivate, ERegion a_region);
    void LoadPresets();

    // The form's values as the server takes them.
    ApiParameter RegionField() const;
    ApiParameter MinLevelField() const;
    ApiParameter BlazonField() const;
    ApiParameter PrivacyField() const;

    bool m_clanIconPresetLoaded = false;
};

} // namespace cb
