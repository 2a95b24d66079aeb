/*
 * Writes animator parameters as states are entered or left. The attack hook derives one number
 * from two others, the variant hooks write an index under paramName, and the group hook raises a
 * flag on entry and lowers it on exit.
 */
#include "match/world/animation/StateHooks.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/scene/Type.h"

namespace cb {

void AttackAnim::OnEnter(Animator& a_animator)
{
    const auto read = [&a_animator](const char* a_name) {
        const Value& parameter = a_animator.Parameter(a_name);
        return parameter.IsNumber() ? parameter.AsReal() : 1.0;
    };
    const double duration = read("AttackDuration");
    // Durations of 2 and 0.5 both give 2; zero or less gives 1, which also avoids dividing by
    // zero.
    const double factor = duration >= 1 ? duration : duration > 0 ? 1 / duration : 1;
    a_animator.SetParameter("AttackFactor", factor * read("AttackSpeed"));
}

void RandomAnim::Describe(Type<RandomAnim>& a_type)
{
    a_type.Field("paramName", &RandomAnim::paramName);
    a_type.Field("nbID", &RandomAnim::nbID);
}

void RandomAnim::OnEnter(Animator& a_animator)
{
    a_animator.SetParameter(paramName, Random::Integer(0, nbID));
}

void SequenceAnim::OnEnter(Animator& a_animator)
{
    // With nbID 3 the entries write 1, 2, 0, 1.
    m_currentID = m_currentID + 1 < nbID ? m_currentID + 1 : 0;
    a_animator.SetParameter(paramName, m_currentID);
}

void SubStateAnim::OnEnter(Animator& a_animator)
{
    a_animator.SetParameter("SubState", true);
}

void SubStateAnim::OnExit(Animator& a_animator)
{
    a_animator.SetParameter("SubState", false);
}

} // namespace cb
