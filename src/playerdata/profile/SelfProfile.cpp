/*
 * Ties the local player's profile to the device: identity, avatar names and the last level
 * notified live in the preferences under keys that depend on the environment, and the password in
 * the protected store. Setters change the state first and announce it afterwards, so that
 * listeners read the new values. Experience, currencies and clan are held in memory only and are
 * filled by the update methods.
 */
#include "playerdata/profile/SelfProfile.h"

#include "core/Core.h"
#include "engine/base/Log.h"
#include "engine/storage/Storage.h"
#include "playerdata/Announce.h"
#include "playerdata/Saturating.h"
#include "playerdata/TempStorage.h"
#include "playerdata/api/RequestSender.h"

namespace cb {
namespace {

constexpr char kGuidKey[] = "PlayerGUID";
constexpr char kPasswordKey[] = "PlayerPassword";
constexpr char kNameKey[] = "PlayerName";
constexpr char kFrameKey[] = "PlayerAvatarFrame";
constexpr char kPortraitKey[] = "PlayerAvatarPortrait";
constexpr char kLastLevelKey[] = "PlayerLastLevelNotified";

// The PreProd environment gets "Preprod_PlayerGUID" where the others get "PlayerGUID", so
// switching does not overwrite the other identity. Core must exist before this is called, the
// constructor included.
std::string Key(const char* a_name)
{
    return std::string(Core::Instance().appEnvironment == Core::EAppEnvironment::PreProd ? "Preprod_" : "") + a_name;
}

} // namespace

SelfProfile::SelfProfile() : Profile(Prefs().GetString(Key(kGuidKey), ""))
{
    m_name = Prefs().GetString(Key(kNameKey), "");
    m_isOnline = true;
    // The frame and portrait are still null here, so the early returns in these setters do not
    // apply and the assets get loaded. On a first run this also stores the default names.
    SelfProfile::SetAvatarFrame(FrameName());
    SelfProfile::SetAvatarPortrait(PortraitName());
}

void SelfProfile::SetCredentials(const std::string& a_guid, const std::string& a_password)
{
    m_guid = a_guid;
    // A disk that is full must not stop the login: the password then lasts for this run. The password goes first, so
    // that a stored guid always has its password, whenever the program is killed.
    if (Guarded("SelfProfile.SetCredentials",
                [&] { Storage::Current().protectedStore.SetString(Key(kPasswordKey), a_password); }))
        Prefs().DeleteKey(Key(kPasswordKey));
    Prefs().SetString(Key(kGuidKey), a_guid);
    Prefs().Save();
}

std::string SelfProfile::Password() const
{
    // An earlier installation may have left it among the plain preferences.
    return Storage::Current().protectedStore.GetString(Key(kPasswordKey), Prefs().GetString(Key(kPasswordKey)));
}

std::string SelfProfile::FrameName() const
{
    return Prefs().GetString(Key(kFrameKey), "Frame_Normal");
}

std::string SelfProfile::PortraitName() const
{
    return Prefs().GetString(Key(kPortraitKey), "Portrait_Farmer_Stun");
}

int SelfProfile::LastLevelNotified() const
{
    // With nothing stored, level 1 counts as already shown.
    return Prefs().GetInt(Key(kLastLevelKey), 1);
}

void SelfProfile::SetLastLevelNotified(int a_level)
{
    Prefs().SetInt(Key(kLastLevelKey), a_level);
}

void SelfProfile::SetName(const std::string& a_name)
{
    Profile::SetName(a_name);
    Prefs().SetString(Key(kNameKey), a_name);
    Announce::Event("Self_NameUpdate");
}

void SelfProfile::SetAvatarFrame(const std::string& a_name)
{
    // Comparing names is not enough: after a start, or for a name without an asset, the frame is
    // null and has to be loaded even though the stored name matches. The test must also come
    // before the write below, which would make the names equal.
    if (frame && a_name == FrameName())
        return;
    Prefs().SetString(Key(kFrameKey), a_name);
    Profile::SetAvatarFrame(a_name);
    Announce::Event("Self_AvatarUpdate");
}

void SelfProfile::SetAvatarPortrait(const std::string& a_name)
{
    if (portrait && a_name == PortraitName())
        return;
    Prefs().SetString(Key(kPortraitKey), a_name);
    Profile::SetAvatarPortrait(a_name);
    Announce::Event("Self_AvatarUpdate");
}

void SelfProfile::SetOnlineStatus(bool)
{
    // The argument is dropped, but OnOnlineStatusUpdate is still emitted.
    Profile::SetOnlineStatus(true);
}

void SelfProfile::UpdatePlayerExperience(uint32_t a_experience)
{
    // A total that replaces the old one, not a gain to add; the level is worked out from it.
    experience = a_experience;
    isXpInit = true;
    SetLevel(a_experience);
    Announce::Event("Self_ExperienceUpdated");
}

void SelfProfile::UpdatePlayerResources(uint32_t a_thune, uint32_t a_mojo)
{
    // Sets whole balances, whereas the Add methods apply differences and leave isResourcesInit as
    // it is.
    thune = a_thune;
    mojo = a_mojo;
    isResourcesInit = true;
    Announce::Event("Self_ResourcesUpdated");
}

void SelfProfile::AddPlayerThune(int64_t a_amount)
{
    // The amount may be negative, as RemovePlayerThune passes it on negated: with 50 thune,
    // removing 80 leaves 0.
    thune = SaturatingAdd(thune, a_amount);
    Announce::Event("Self_ResourcesUpdated");
}

void SelfProfile::AddPlayerMojo(int64_t a_amount)
{
    mojo = SaturatingAdd(mojo, a_amount);
    Announce::Event("Self_ResourcesUpdated");
}

void SelfProfile::RemoveCurrency(std::string_view a_currency, int64_t a_amount)
{
    if (a_currency == "thune")
        RemovePlayerThune(a_amount);
    else if (a_currency == "mojo")
        RemovePlayerMojo(a_amount);
}

void SelfProfile::SetClan(const std::string& a_clanGuid, bool a_autoRequestInfo)
{
    Core& core = Core::Instance();
    clanGuid = a_clanGuid;
    // Leaving clears all that Profile holds about the clan, so that no old name, role or blazon
    // remains on show.
    if (clanGuid.empty()) {
        clan = nullptr;
        clanRole = EClanRole::Solitary;
        clanBlazon.reset();
        clanName.clear();
        core.tempStorage->chatHistoryRetrieved = false;
    } else {
        // Builds a new Clan even when the guid is unchanged; holders of the former pointer keep
        // the former object. The name, role and blazon in the profile are not touched here.
        clan = std::make_shared<Clan>(clanGuid);
        if (a_autoRequestInfo)
            core.requestSender->RequestAPI(EApiRequest::RetrieveClanInfo, {clanGuid});
    }
    Announce::Event("Self_ClanUpdate");
}

} // namespace cb
