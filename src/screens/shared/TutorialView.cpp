/*
 * Looks the overlay up afresh on each call, so a caller gets null both without the panel and
 * between lessons.
 */
#include "screens/shared/TutorialView.h"

#include "core/Core.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIPanel.h"

namespace cb {

TutorialView* TutorialView::Playing()
{
    auto* overlay = Core::Instance().uiManager->FindPanel<TutorialView>("TutoUIPanel");
    return overlay && overlay->IsPhasePlaying() ? overlay : nullptr;
}

} // namespace cb
