/*
 * Looks up the words for a server name: kinds and criteria through records in tempStorage, maps
 * through a key built from the name. A failed lookup returns the name itself.
 */
#include "screens/menu/instances/MatchWords.h"

#include "core/Core.h"
#include "core/localization/LocalizationManager.h"
#include "engine/base/Format.h"
#include "playerdata/TempStorage.h"

namespace cb {

std::string GamemodeName(const std::string& a_name)
{
    const GamemodeData* gamemode = Core::Instance().tempStorage->GetGamemodesGamedata(a_name);
    return gamemode ? Loc(gamemode->label) : a_name;
}

std::string MapName(const std::string& a_name)
{
    // A map called "arena" is looked up as KEY_MAP_ARENA.
    const std::string key = "KEY_MAP_" + ToUpper(a_name);
    return LocalizationManager::Instance().Contains(key) ? Loc(key) : a_name;
}

std::string CriteriaName(const std::string& a_name)
{
    const Criteria* criteria = Core::Instance().tempStorage->GetMatchmakingCriteria(a_name);
    return criteria ? Loc(criteria->label) : a_name;
}

} // namespace cb
