/*
 * Compares the player's own level with the shared threshold. A refusal has already shown its
 * message, so callers simply stop on false.
 */
#include "screens/menu/home/LevelGate.h"

#include "core/localization/LocalizationManager.h"
#include "playerdata/Announce.h"
#include "playerdata/profile/ProfileManager.h"

namespace cb {

bool PassesMultiplayerGate()
{
    // The threshold itself passes: with a limit of 3, level 3 gets true and level 2 gets the
    // message.
    if (Self().level >= kMultiplayerLevel)
        return true;
    Announce::Text(Loc("KEY_GENERIC_UNLOCKED_AT", {std::to_string(kMultiplayerLevel)}));
    return false;
}

} // namespace cb
