// The column of the boosters that the match allows.
#pragma once

#include "match/hud/hand/GenericCardHUD.h"

namespace cb {

class BoosterHUD : public GenericCardHUD {
public:
    // One slot for each name. The slot of a booster that the gamedata lacks stays empty.
    void SetBoosters(const std::vector<std::string>& a_names);

private:
    Vec2 SlotOverhang() const override { return {0, kOverhang}; }
};

} // namespace cb
