/*
 * Shows a form with two ratings and a comment, and sets both ratings to 5 at each display, while a
 * comment typed earlier is left as it was.
 */
#include "core/panels/FeedbackPanel.h"

#include "core/widgets/UIRate.h"
#include "engine/scene/Type.h"
#include "engine/ui/InputField.h"

namespace cb {

void FeedbackPanel::Describe(Type<FeedbackPanel>& a_type)
{
    a_type.Base<UIPanel>();
    a_type.Field("intensityRate", &FeedbackPanel::intensityRate);
    a_type.Field("clarityRate", &FeedbackPanel::clarityRate);
    a_type.Field("comment", &FeedbackPanel::comment);
}

void FeedbackPanel::OnDisplay()
{
    constexpr int kBestRating = 5;
    UIPanel::OnDisplay();
    intensityRate->SetValue(kBestRating);
    clarityRate->SetValue(kBestRating);
}

} // namespace cb
