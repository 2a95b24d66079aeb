// Drives a tier gauge from values set in the content, to look at it; the U key sets its steps again.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace cb {

class TierDisplayer;

class Test : public Component {
public:
    static void Describe(Type<Test>& a_type);

    Ref<TierDisplayer> tierDisplayer;
    std::vector<int32_t> steps;
    int32_t minValue = 0;
    int32_t maxValue = 0;
    int32_t maxStep = 0;
    int32_t value = 0;

protected:
    void OnStart() override;
    void Update() override;
};

} // namespace cb
