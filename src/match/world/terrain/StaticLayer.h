// Removes an object of a map from the matches that are played on another of its layers.
#pragma once

#include "engine/scene/Component.h"
#include "match/world/terrain/EQuorvLayer.h"

namespace cb {

class StaticLayer : public Component {
public:
    static void Describe(Type<StaticLayer>& a_type);

    EQuorvLayer layer = EQuorvLayer::Layer1; // None always stays.

private:
    void OnStart() override;
};

} // namespace cb
