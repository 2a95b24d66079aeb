/*
 * Opens and closes the overlay that lists the video offers from the temporary storage, one row an
 * offer. DisplayPanel drives both ways: opening fills the rows and starts a repeating check of
 * their state, closing stops the check and unbinds the rows. Either way Animate then moves
 * everything towards the state in m_isDisplayed, and the end of a closing animation switches the
 * node off.
 */
#include "screens/menu/ads/MainMenu_PubSelection.h"

#include "core/Core.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Type.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "playerdata/TempStorage.h"
#include "playerdata/ads/Ad.h"
#include "screens/menu/ads/MainMenu_PubItem.h"
#include "screens/shared/rewards/Copies.h"

namespace cb {
namespace {

constexpr float kShadeAlpha = 0.5f;
constexpr float kBackgroundAlpha = 0.75f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kRowSeconds = 0.25f;
constexpr float kRowSpreadSeconds = 0.3f;
constexpr float kClosedRowDegrees = 60;
constexpr double kCheckSeconds = 0.5;

} // namespace

void MainMenu_PubSelection::Describe(Type<MainMenu_PubSelection>& a_type)
{
    a_type.Field("blackBackground", &MainMenu_PubSelection::blackBackground);
    a_type.Field("background", &MainMenu_PubSelection::background);
    a_type.Field("title", &MainMenu_PubSelection::title);
    a_type.Field("pubItemTemplate", &MainMenu_PubSelection::pubItemTemplate);
    a_type.Action("DisplayPanel", &MainMenu_PubSelection::DisplayPanel);
}

// Rows are copies of the template, and so start as it is.
void MainMenu_PubSelection::OnCreate()
{
    // This is the closed state. Animate sets only goals, so the first opening needs these values
    // to start from.
    blackBackground->SetAlpha(0);
    background->SetAlpha(0);
    title->alpha = 0;
    pubItemTemplate->GetNode().SetUniformScale(0);
    pubItemTemplate->GetNode().SetRotation(kClosedRowDegrees);
}

void MainMenu_PubSelection::DisplayPanel(bool a_value)
{
    m_isDisplayed = a_value;
    // Stopped in both cases, so that opening twice does not leave two checks running.
    m_checkAdvertissementsStateRoutine.Stop();
    if (a_value) {
        // The end of the last closing has switched the node off, so it must come back on before
        // the rows are shown.
        SetActive(true);
        RefreshItems();
        m_checkAdvertissementsStateRoutine = StartTask(CheckAdvertissementsState());
    } else {
        // Clearing drops the offers but not the drawing, so the rows keep their looks while they
        // fade out.
        for (const Ref<MainMenu_PubItem>& item : m_items)
            item->Clear();
    }
    Animate();
}

void MainMenu_PubSelection::RefreshItems()
{
    const std::vector<std::shared_ptr<Ad>>& offers = Core::Instance().tempStorage->adsData;
    m_shownCount = offers.size();
    FitCopies(m_items, pubItemTemplate, m_shownCount);
    // The list may hold more rows than there are offers; the surplus is unbound and so ignores
    // later checks.
    for (size_t index = 0; index < m_items.size(); ++index)
        m_items[index]->SetData(index < offers.size() ? offers[index] : nullptr);
}

void MainMenu_PubSelection::Animate()
{
    const float goal = m_isDisplayed ? 1 : 0;
    // A toggle in the middle of an animation ends that one first, or two sequences would drive the
    // same fields.
    KillTweens(*this);
    Tween sequence = Sequence(*this);
    sequence.Insert(0, TweenField(*blackBackground, "color.a", kShadeAlpha * goal, kFadeSeconds));
    sequence.Insert(0, TweenField(*background, "color.a", kBackgroundAlpha * goal, kFadeSeconds));
    sequence.Insert(0, TweenField(*title, "alpha", goal, kFadeSeconds));
    // Only the rows that the last refresh filled move; those beyond stay hidden as they are.
    for (size_t index = 0; index < m_shownCount; ++index) {
        // Row starts are spread over 0.3 seconds whatever their number: three rows start at 0, 0.1
        // and 0.2, and the last ends at 0.45. The loop does not run for zero rows, so the division
        // is by at least one.
        const float start = kRowSpreadSeconds / static_cast<float>(m_shownCount) * static_cast<float>(index);
        Node& row = m_items[index]->GetNode();
        sequence.Insert(start, TweenScale(row, goal, kRowSeconds));
        sequence.Insert(start, TweenRotation(row, m_isDisplayed ? 0 : kClosedRowDegrees, kRowSeconds));
    }
    sequence.OnComplete(*this, &MainMenu_PubSelection::OnTweenCompleted);
}

void MainMenu_PubSelection::OnTweenCompleted()
{
    if (!m_isDisplayed)
        SetActive(false);
}

Task MainMenu_PubSelection::CheckAdvertissementsState()
{
    for (;;) {
        // The first round comes before any wait, so the rows are right as soon as the overlay
        // opens. The loop has no end of its own; DisplayPanel stops it through the task handle.
        for (const Ref<MainMenu_PubItem>& item : m_items)
            item->CheckAdvertisementState();
        co_await WaitSeconds(kCheckSeconds);
    }
}

} // namespace cb
