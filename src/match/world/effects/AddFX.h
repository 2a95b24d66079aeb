// The effects that an object's animation events give off at fixed nodes of its template.
#pragma once

#include "match/world/effects/EntityFX.h"

namespace cb {

struct AddFXInfo : AnchoredEffect {
    static void Describe(Type<AddFXInfo>& a_type);

    Ref<Node> trsf;
};

class AddFX : public Component {
public:
    static void Describe(Type<AddFX>& a_type);

    // A bad index plays nothing.
    void PlayFX(int a_index);

    std::vector<AddFXInfo> fxs;
};

} // namespace cb
