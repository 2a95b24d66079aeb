// Names the effect templates of each kind of damage and of each aura.
#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "gamelink/protocol/ProtocolEnums.h"

#include <map>
#include <vector>

namespace cb {

class LinkFxData : public Asset {
public:
    static void Describe(Type<LinkFxData>& a_type);
    void OnLoaded() override;

    // Each takes a single bit, and gives an empty name when there is nothing to show.
    std::string GetDamageFx(EDamageType a_type) const;
    std::string GetAuraFX(EAuraVisualFlags a_flag) const;
    static std::string GetRandomStringInArray(const std::vector<std::string>& a_list);

    // By the names of the bits.
    std::map<std::string, std::vector<std::string>> damage;
    std::map<std::string, std::string> auras;
};

} // namespace cb
