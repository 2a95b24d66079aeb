/*
 * Holds the portrait and frame being tried on in m_newPortrait and m_newFrame, and sends avatar
 * and name requests only on Save. OnDisplay starts from the player's current profile; a press on a
 * shelf replaces one of the two names, and UpdateAvatar redraws the preview and the marks.
 * ShopRefresh brings the shelves up to date, both at display and when the shop changes, without
 * dropping the choice on trial. Save deals with the avatar, then the name, and closes the panel
 * unless the name is too short.
 */
#include "screens/collection/profile/PlayerEditPopupPanel.h"

#include "core/Core.h"
#include "core/EventManager.h"
#include "core/audio/AudioManager.h"
#include "core/widgets/ProfileAvatar.h"
#include "engine/scene/Node.h"
#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"
#include "online/ApiManager.h"
#include "playerdata/Announce.h"
#include "playerdata/DisplayAssets.h"
#include "playerdata/profile/ProfileManager.h"
#include "screens/collection/profile/AvatarShelf.h"
#include "screens/shared/TutorialView.h"
#include "screens/shared/clan/ClanDisplayerPopUp.h"

namespace cb {

namespace {

constexpr size_t kShortestName = 3;

// In UTF-16 units, which is how nicknames are measured.
size_t NameLength(std::string_view a_utf8)
{
    // The first byte of a character counts 1, or 2 from 0xf0 up, where UTF-16 needs a surrogate
    // pair; continuation bytes count 0. So "aé" is 3 bytes but gives 2, which is too short, while
    // "a" and a four-byte emoji give 3, which is enough.
    size_t length = 0;
    for (const unsigned char byte : a_utf8) {
        const bool isContinuation = (byte & 0xc0) == 0x80;
        const bool needsPair = byte >= 0xf0;
        length += isContinuation ? 0 : needsPair ? 2 : 1;
    }
    return length;
}

} // namespace

void PlayerEditPopupPanel::Describe(Type<PlayerEditPopupPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("nameInputField", &PlayerEditPopupPanel::nameInputField);
    a_type.Field("profileAvatar", &PlayerEditPopupPanel::profileAvatar);
    a_type.Field("notOwnedNote", &PlayerEditPopupPanel::notOwnedNote);
    a_type.Field("portraitShelf", &PlayerEditPopupPanel::portraitShelf);
    a_type.Field("frameShelf", &PlayerEditPopupPanel::frameShelf);
    a_type.Field("clanDisplayer", &PlayerEditPopupPanel::clanDisplayer);
    a_type.Field("clanDisplayerBtn", &PlayerEditPopupPanel::clanDisplayerBtn);
    a_type.Action("Save", &PlayerEditPopupPanel::Save);
    a_type.Action("ClosePopup", &PlayerEditPopupPanel::ClosePopup);
}

void PlayerEditPopupPanel::OnLoad()
{
    UIPanel::OnLoad();
    portraitShelf->selected.Connect(*this, &PlayerEditPopupPanel::SelectPortrait);
    frameShelf->selected.Connect(*this, &PlayerEditPopupPanel::SelectFrame);
}

void PlayerEditPopupPanel::OnDisplay()
{
    UIPanel::OnDisplay();
    nameInputField->SetText(Self().Name());
    // Set before ShopRefresh, which draws the avatar from these two names. Choices left from an
    // earlier display are dropped here.
    m_newPortrait = Self().PortraitName();
    m_newFrame = Self().FrameName();
    profileAvatar->RefreshLevel(Self().level, "KEY_GENERIC_LEVEL");
    ShopRefresh();
}

void PlayerEditPopupPanel::RegisterEvents()
{
    Core::Instance().eventManager->RegisterEvent("ShopRefreshed", *this, &PlayerEditPopupPanel::ShopRefresh);
}

void PlayerEditPopupPanel::UnregisterEvents()
{
    Core::Instance().eventManager->UnregisterAll(*this);
}

void PlayerEditPopupPanel::SetInfo(std::shared_ptr<Profile> a_profile)
{
    clanDisplayer->SetInfos(std::move(a_profile));
}

void PlayerEditPopupPanel::SelectPortrait(const std::string& a_name)
{
    m_newPortrait = a_name;
    UpdateAvatar();
}

void PlayerEditPopupPanel::SelectFrame(const std::string& a_name)
{
    m_newFrame = a_name;
    UpdateAvatar();
}

void PlayerEditPopupPanel::Save()
{
    // Comes before the name, so an avatar change is sent even if the name is then refused and the
    // panel stays open.
    SaveAvatar();
    const bool isSaved = SaveName();
    if (isSaved)
        ClosePopup();
    PlayUiSound(isSaved ? "SaveProfile" : "Error");
}

void PlayerEditPopupPanel::ClosePopup()
{
    // Save ends here as well, so the clan block is closed on both ways out.
    clanDisplayer->Close();
    HideSelf();
}

void PlayerEditPopupPanel::SetActiveButtonsNotOwnedObjects(bool a_isActive)
{
    portraitShelf->SetActiveButtonsNotOwned(a_isActive);
    frameShelf->SetActiveButtonsNotOwned(a_isActive);
}

void PlayerEditPopupPanel::SetActiveClanDisplayerBtn(bool a_isActive)
{
    clanDisplayerBtn->SetActive(a_isActive);
}

void PlayerEditPopupPanel::ShopRefresh()
{
    portraitShelf->UpdateList();
    frameShelf->UpdateList();
    // UpdateList leaves new tiles on sale unpressable. They are opened here, except while the
    // tutorial plays.
    if (!TutorialView::Playing())
        SetActiveButtonsNotOwnedObjects(true);
    // Follows the shelves' update, because only existing tiles can be marked and a purchase may
    // have changed what is owned.
    UpdateAvatar();
}

void PlayerEditPopupPanel::UpdateAvatar()
{
    profileAvatar->DisplayPortrait(LoadDataAsset<AvatarPortrait>(m_newPortrait).get());
    profileAvatar->DisplayFrame(LoadDataAsset<AvatarFrame>(m_newFrame).get());
    portraitShelf->MarkChosen(m_newPortrait);
    frameShelf->MarkChosen(m_newFrame);
    notOwnedNote->SetActive(!portraitShelf->Owns(m_newPortrait) || !frameShelf->Owns(m_newFrame));
}

void PlayerEditPopupPanel::SaveAvatar() const
{
    // Each part falls back on its own: with an owned frame and a portrait only tried on, the
    // request carries the new frame and the current portrait.
    const std::string portrait = portraitShelf->Owns(m_newPortrait) ? m_newPortrait : Self().PortraitName();
    const std::string frame = frameShelf->Owns(m_newFrame) ? m_newFrame : Self().FrameName();
    if (portrait != Self().PortraitName() || frame != Self().FrameName())
        Api().RequestAPI(EApiRequest::UpdateAvatar, {}, {{"portrait", portrait}, {"frame", frame}});
}

bool PlayerEditPopupPanel::NameIsValid() const
{
    const std::string& name = nameInputField->GetText();
    return name == Self().Name() || NameLength(name) >= kShortestName;
}

bool PlayerEditPopupPanel::SaveName() const
{
    const std::string& name = nameInputField->GetText();
    // An unchanged name needs no request, and passes even if it is shorter than kShortestName.
    if (name == Self().Name())
        return true;
    if (NameLength(name) < kShortestName) {
        Announce::Message("KEY_OPTIONS_NAME_TOO_SHORT");
        return false;
    }
    Api().RequestAPI(EApiRequest::UpdateNickname, {}, {{"nickname", name}});
    // True means that the request was made, not that the server accepted the name.
    return true;
}

} // namespace cb
