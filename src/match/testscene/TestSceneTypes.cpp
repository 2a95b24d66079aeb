/*
 * Registers the test scene's classes in a single call, and describes the panel, which adds no
 * fields to those of its base. Each class in the list declares a static Describe, which a class
 * added here needs too.
 */
#include "match/testscene/TestSceneTypes.h"

#include "engine/scene/Type.h"
#include "match/testscene/AnimatorTest.h"
#include "match/testscene/AnimatorTestPanel.h"
#include "match/testscene/DrawCollider2D.h"
#include "match/testscene/Test.h"
#include "match/testscene/TestCameraController.h"
#include "match/testscene/TestMode.h"

namespace cb {

void AnimatorTestPanel::Describe(Type<AnimatorTestPanel>& a_type)
{
    a_type.Base<UIPanel>();
}

void RegisterTestSceneTypes(TypeRegistry& a_types)
{
    a_types.Add<TestMode, AnimatorTestState, AnimatorTestPanel, AnimatorTest, TestCameraController, Test,
                DrawCollider2D>();
}

} // namespace cb
