/*
 * Holds a figure on its idle animation and at random intervals triggers one entry of anims.
 * OnStart must set up the animator before Update manages it each frame and compares real time with
 * m_nextProc.
 */
#include "match/world/animation/ProgrammedAnimatorController.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "match/world/animation/EntityAnimator.h"

namespace cb {

void ProgrammedAnimatorController::Describe(Type<ProgrammedAnimatorController>& a_type)
{
    a_type.Field("entityAnimator", &ProgrammedAnimatorController::entityAnimator);
    a_type.Field("anims", &ProgrammedAnimatorController::anims);
    a_type.Field("procFreqMin", &ProgrammedAnimatorController::procFreqMin);
    a_type.Field("procFreqMax", &ProgrammedAnimatorController::procFreqMax);
}

void ProgrammedAnimatorController::OnStart()
{
    entityAnimator->Init(false);
    entityAnimator->TriggerAnimation(EEntityAnimationId::Idle);
    ScheduleNext();
}

void ProgrammedAnimatorController::Update()
{
    entityAnimator->Manage();
    // With no anims the figure just idles, and Random::Pick is not asked to choose from nothing.
    if (!anims.empty() && Time::Seconds(ETimeBase::Real) > m_nextProc) {
        entityAnimator->TriggerAnimation(Random::Pick(anims));
        ScheduleNext();
    }
}

void ProgrammedAnimatorController::ScheduleNext()
{
    // With the defaults, a trigger at second 100 puts the next between 104 and 110.
    m_nextProc = Time::Seconds(ETimeBase::Real) + Random::Range(procFreqMin, procFreqMax);
}

} // namespace cb
