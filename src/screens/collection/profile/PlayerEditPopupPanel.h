// Where the player chooses a nickname, a portrait and a frame. What is for sale can be tried on, but not saved.
#pragma once

#include "core/panels/UIPanel.h"

#include <memory>

namespace cb {

class AvatarShelf;
class ClanDisplayerPopUp;
class InputField;
class Profile;
class ProfileAvatar;

class PlayerEditPopupPanel : public UIPanel {
public:
    static void Describe(Type<PlayerEditPopupPanel>& a_type);

    void OnLoad() override;
    void OnDisplay() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

    // Whose clan the pop-up shows.
    void SetInfo(std::shared_ptr<Profile> a_profile);
    void SelectPortrait(const std::string& a_name);
    void SelectFrame(const std::string& a_name);
    void Save();
    void ClosePopup();

    // For the tutorial.
    void SetActiveButtonsNotOwnedObjects(bool a_isActive);
    void SetActiveClanDisplayerBtn(bool a_isActive);
    // The name typed is the current one, or long enough.
    bool NameIsValid() const;

    Ref<InputField> nameInputField;
    Ref<ProfileAvatar> profileAvatar;
    Ref<Node> notOwnedNote;
    Ref<AvatarShelf> portraitShelf;
    Ref<AvatarShelf> frameShelf;
    Ref<ClanDisplayerPopUp> clanDisplayer;
    Ref<Node> clanDisplayerBtn;

private:
    void ShopRefresh();
    void UpdateAvatar();
    void SaveAvatar() const;
    // False, with a message, for a name that is too short.
    bool SaveName() const;

    std::string m_newPortrait;
    std::string m_newFrame;
};

} // namespace cb
