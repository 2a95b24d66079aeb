/*
 * Describes the list of game mode entries and finds one by its id.
 */
#include "match/hud/GamemodeIcons.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Type.h"

namespace cb {

void GamemodeIcons::Data::Describe(Type<Data>& a_type)
{
    a_type.Required("id", &Data::id);
    a_type.Required("icon", &Data::icon);
}

void GamemodeIcons::Describe(Type<GamemodeIcons>& a_type)
{
    a_type.Field("gamemodes", &GamemodeIcons::gamemodes);
}

const GamemodeIcons::Data* GamemodeIcons::GetData(std::string_view a_id) const
{
    const auto found = std::ranges::find(gamemodes, a_id, &Data::id);
    // The pointer leads into the vector itself, so it lasts only until gamemodes is changed.
    return found == gamemodes.end() ? nullptr : &*found;
}

} // namespace cb
