// The data asset that gives each game mode its icon.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace cb {

class Sprite;

class GamemodeIcons : public Asset {
public:
    struct Data {
        static void Describe(Type<Data>& a_type);

        std::string id;
        std::shared_ptr<const Sprite> icon;
    };

    static void Describe(Type<GamemodeIcons>& a_type);

    // The first entry of that id, or null.
    const Data* GetData(std::string_view a_id) const;

    std::vector<Data> gamemodes;
};

} // namespace cb
