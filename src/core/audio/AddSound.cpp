/*
 * Plays a randomly drawn sound from the entry that the caller names by index. PlaySound lets the
 * entry roll its chance in Draw, hands the result to the audio manager and marks the entry as
 * played; ResetSoundTrace clears the marks again.
 */
#include "core/audio/AddSound.h"

#include "core/Core.h"
#include "core/audio/AudioManager.h"
#include "core/containers/IListExtensions.h"
#include "core/utility/GameUtility.h"
#include "engine/base/Random.h"
#include "engine/scene/Type.h"

namespace cb {

void AdditionalSoundInfo::Describe(Type<AdditionalSoundInfo>& a_type)
{
    a_type.Field("procChance", &AdditionalSoundInfo::procChance);
    a_type.Field("soundDatas", &AdditionalSoundInfo::soundDatas);
}

const AudioData* AdditionalSoundInfo::Draw() const
{
    // The empty list is ruled out first, so Pick has something to choose from. The pointer is
    // borrowed from soundDatas.
    return !soundDatas.empty() && GameUtility::RollChance(procChance) ? Random::Pick(soundDatas).get() : nullptr;
}

void AddSound::Describe(Type<AddSound>& a_type)
{
    a_type.Field("soundInfo", &AddSound::soundInfo);
    a_type.Action("PlaySound", &AddSound::PlaySound);
    a_type.Action("ResetSoundTrace", &AddSound::ResetSoundTrace);
}

void AddSound::PlaySound(int a_index)
{
    if (!IListExtensions::InBounds(soundInfo, a_index))
        return;
    AdditionalSoundInfo& info = soundInfo[a_index];
    if (const AudioData* data = info.Draw()) {
        Core::Instance().audioManager->Play(data->pref, data->audioType);
        // A failed roll leaves the mark as it was.
        info.alreadyPlayed = true;
    }
}

void AddSound::ResetSoundTrace()
{
    for (AdditionalSoundInfo& info : soundInfo)
        info.alreadyPlayed = false;
}

} // namespace cb
