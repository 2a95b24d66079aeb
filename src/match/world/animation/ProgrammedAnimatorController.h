// Keeps a figure of the scenery idling, and has it do something now and then.
#pragma once

#include "engine/scene/Component.h"
#include "gamelink/protocol/ProtocolEnums.h"

#include <vector>

namespace cb {

class EntityAnimator;

class ProgrammedAnimatorController : public Component {
public:
    static void Describe(Type<ProgrammedAnimatorController>& a_type);

    Ref<EntityAnimator> entityAnimator;
    std::vector<EEntityAnimationId> anims;
    float procFreqMin = 4; // Real seconds between two.
    float procFreqMax = 10;

private:
    void OnStart() override;
    void Update() override;
    void ScheduleNext();

    double m_nextProc = 0;
};

} // namespace cb
