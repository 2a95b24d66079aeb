/*
 * Checks the widgets shown over a match: their registry, the clock, the wave preview, the score
 * displays and the income gauge, and last the room that the side columns leave for the field. The
 * fixture's constructor calls ShowHud(), so each test starts with the panels loaded and the hand
 * dealt. Tests change a widget directly, or change the shared team and player data and let the
 * widget follow. Most changes need time to pass before they can be read from the nodes.
 */
#include "core/EventManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/hud/IncomeDisplayer.h"
#include "match/hud/widgets/HUDWidgetManager.h"
#include "match/hud/widgets/ScoreCircleHudWidget.h"
#include "match/hud/widgets/ScoreLineHudWidget.h"
#include "match/hud/widgets/TimerHudWidget.h"
#include "match/hud/widgets/WaveHudWidget.h"
#include "tests/match/hud/HudTest.h"

namespace cb {
namespace {

using enum EHudWidgetType;

class WidgetsTest : public HudTest {
protected:
    WidgetsTest() { ShowHud(); }

    static HUDWidgetManager& widgets() { return *core().hudWidgetManager; }

    static void SetScores(int32_t a_west, int32_t a_east)
    {
        core().teamManager->SetTeamScore(0, a_west);
        // Both scores are stored before the event is fired, so that a widget refreshing on it sees
        // the new pair and not a mix of old and new.
        core().teamManager->SetTeamScore(1, a_east);
        core().eventManager->FireEvent("RefreshScores");
    }

    // Of the running images of a kind of part, in the order of the tree.
    template <class Part>
    static std::vector<float> Fills(const Component& a_widget)
    {
        std::vector<float> fills;
        for (const Part* part : a_widget.GetNode().GetAllInChildren<Part>()) {
            // Parts that are not running are left out. Rounding to hundredths lets the callers
            // compare whole vectors for equality.
            if (part->IsRunning())
                fills.push_back(std::round(part->valueImage->fillAmount * 100) / 100);
        }
        return fills;
    }
};

TEST_F(WidgetsTest, TheRegistryKeepsTheFirstOfAKindAndEmptiesWithItsPanel)
{
    HUDWidget& timer = *widgets().GetWidget(Timer);
    HUDWidget& second = Instantiate(timer);
    EXPECT_FALSE(widgets().RegisterWidget(Timer, second));
    // Unregistering a widget that is not the registered one must leave the registered one in
    // place.
    widgets().UnregisterWidget(Timer, second);
    EXPECT_EQ(widgets().GetWidget(Timer), &timer);
    EXPECT_THROW(widgets().GetWidget<WaveHudWidget>(Timer), std::bad_cast);

    core().uiManager->UnloadPanel("HUDWidgetPanel");
    EXPECT_FALSE(widgets().GetWidget(Timer));
    // No expectation follows: the point is that changing sides gets through while the widgets are
    // gone.
    hud().ChangeCardSide(HUDPanel::kHandOnRight);
}

TEST_F(WidgetsTest, TheClockRunsPausesAndStopsAtZero)
{
    TimerHudWidget& timer = *widgets().GetWidget<TimerHudWidget>(Timer);
    widgets().DisplayWidget(Timer, true);
    timer.Init(false, 0);
    // Times are in milliseconds. After 0.1 seconds about 60.4 seconds are left, and the text drops
    // the fraction: 01:00.
    timer.StartTimer(ServerNow() + 60'500);
    Pass(0.1);
    EXPECT_EQ(TextAt("Timer"), "01:00");
    timer.StartTimer(ServerNow() + 50);
    Pass(0.1);
    EXPECT_EQ(TextAt("Timer"), "00:00");
    EXPECT_FALSE(timer.IsPlaying());

    timer.Init(true, 0);
    timer.StartTimer(ServerNow());
    // With true given to Init() the clock counts up from its start. It shows the time up to the
    // moment of the pause, 125 seconds or 02:05, though only 0.1 seconds go by here.
    timer.PauseTimer(ServerNow() + 125'000);
    Pass(0.1);
    EXPECT_EQ(TextAt("Timer"), "02:05");
}

TEST_F(WidgetsTest, AShorterWaveKeepsItsFirstEntries)
{
    WaveHudWidget& wave = *widgets().GetWidget<WaveHudWidget>(NextWave);
    widgets().DisplayWidget(NextWave, true);
    EXPECT_FALSE(wave.IsRunning());
    wave.StartTimer(ServerNow() + 9500);
    wave.SetWaveItemCount(5);
    wave.SetWaveItem(2, EArchetype::Swarm, 12);
    wave.SetWaveItemCount(3);
    // With three entries the valid indices are 0 to 2, so this write has to be ignored. The last
    // entry still reads 12, which shows that shrinking kept entry 2 and that nothing overwrote it.
    wave.SetWaveItem(3, EArchetype::Tank, 1);
    Pass(0.1);
    EXPECT_EQ(TextAt("Countdown/Time"), "00:09");
    EXPECT_EQ(wave.itemContainer->Width(), 3 * wave.itemWidth);
    EXPECT_EQ(wave.GetNode().GetAllInChildren<Item_WaveHudWidget>().back()->count->GetText(), "12");
}

TEST_F(WidgetsTest, ScoresShareTheCircleAndTheBars)
{
    ScoreCircleHudWidget& circle = *widgets().GetWidget<ScoreCircleHudWidget>(Score);
    auto& bars = Require(
        Build(R"({"name": "Bars", "ScoreLineHudWidget": {"rtrsf": "$.", "linesContainer": "$.", "lineTemplate": "$Bar"},
        "AnchoredRect": {}, "children": [{"name": "Bar", "Image": {}, "Line_ScoreHudWidget": {"valueImage": "$."}}]})")
            .Get<ScoreLineHudWidget>());
    // The circle already holds the Score kind and the registry refuses a second widget of a kind,
    // so the bars go under None.
    widgets().RegisterWidget(None, bars);
    widgets().DisplayWidget(None, true);
    widgets().DisplayWidget(Score, true);
    Pass(1);
    // With no points yet there is no sum or highest score to divide by, and the fills must come
    // out as 0.
    EXPECT_EQ(Fills<Arc_ScoreHudWidget>(circle), (std::vector{0.0f, 0.0f}));
    EXPECT_EQ(Fills<Line_ScoreHudWidget>(bars), (std::vector{0.0f, 0.0f}));

    // The leader's arc is drawn last, and its bar first.
    SetScores(25, 100);
    // Arcs are shares of the sum: 25 / 125 = 0.2 and 100 / 125 = 0.8. Bars are measured against
    // the leader: 100 / 100 = 1 and 25 / 100 = 0.25.
    Pass(1);
    EXPECT_EQ(Fills<Arc_ScoreHudWidget>(circle), (std::vector{0.2f, 0.8f}));
    EXPECT_EQ(Fills<Line_ScoreHudWidget>(bars), (std::vector{1.0f, 0.25f}));

    SetScores(100, 50);
    // The arcs now come out as 50 / 200 and 100 / 200 instead of shares of the sum of 150, so a
    // quarter of the circle stays empty.
    circle.SetScoreRelative(false, 100);
    Pass(1);
    EXPECT_EQ(Fills<Arc_ScoreHudWidget>(circle), (std::vector{0.25f, 0.5f}));
}

class IncomeGaugeTest : public WidgetsTest {
protected:
    static IncomeDisplayer& gauge() { return *hud().incomeDisplayer; }
    // From the bottom up, without the template.
    static std::vector<IncomeDisplayer_Cell*> Cells()
    {
        std::vector<IncomeDisplayer_Cell*> cells = gauge().GetNode().GetAllInChildren<IncomeDisplayer_Cell>();
        // The order of the remaining cells is kept, so an index counts up from the lowest cell.
        std::erase_if(cells, [](const IncomeDisplayer_Cell* a_cell) { return !a_cell->IsRunning(); });
        return cells;
    }
    // The income that the cells show, in thousandths.
    static int Shown()
    {
        float filled = 0;
        for (const IncomeDisplayer_Cell* cell : Cells())
            filled += cell->incomeFilled->fillAmount;
        return static_cast<int>(std::lround(filled * IncomeDisplayer::kUnit));
    }
    // Held there until the gauge has caught up and every flash has faded.
    void Settle(int a_income)
    {
        player().SetIncome(a_income, 0);
        Pass(2);
    }
};

// Each fixed step moves the gauge by at most 600 thousandths; a cell flashes as it becomes full, not on the way down.
TEST_F(IncomeGaugeTest, TheCellsFillStepByStepAndFlashAsTheyBecomeFull)
{
    const struct {
        int from, to;
        std::vector<int> steps;
        std::vector<size_t> flashed;
        std::vector<float> fills; // Of the five lowest cells.
    } cases[] = {
        {0, 3500, {600, 1200, 1800, 2400, 3000, 3500}, {0, 1, 2}, {1, 1, 1, 0.5f, 0}},
        {9000, 4000, {8400, 7800, 7200, 6600, 6000, 5400, 4800, 4200, 4000}, {}, {1, 1, 1, 1, 0}},
        {2500, 3500, {3100, 3500}, {2}, {1, 1, 1, 0.5f, 0}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.from << " to " << row.to);
        Settle(row.from);
        player().SetIncome(row.to, 0);
        std::vector<int> steps;
        std::vector<float> brightest(Cells().size());
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            // Records a value only when it differs from the one before, because the gauge does not
            // have to move in every frame.
            if (steps.empty() ? Shown() != row.from : Shown() != steps.back())
                steps.push_back(Shown());
            // A flash fades again, so the highest alpha over all the frames is kept and judged
            // after the loop.
            for (size_t index = 0; index < brightest.size(); ++index)
                brightest[index] = std::max(brightest[index], Cells()[index]->glow->color.a);
        }
        EXPECT_EQ(steps, row.steps);
        std::vector<size_t> flashed;
        for (size_t index = 0; index < brightest.size(); ++index) {
            if (brightest[index] > 0.9f)
                flashed.push_back(index);
        }
        EXPECT_EQ(flashed, row.flashed);
        std::vector<float> fills;
        for (size_t index = 0; index < row.fills.size(); ++index)
            fills.push_back(Cells()[index]->incomeFilled->fillAmount);
        EXPECT_EQ(fills, row.fills);
    }
}

TEST_F(IncomeGaugeTest, TheTextsShowWholeUnitsAndTheFactorAndTheFramesTheCost)
{
    EXPECT_EQ(Cells().size(), 10u);
    EXPECT_EQ(TextAt("Income/Max"), "Max:\n10");
    gauge().SetIncome(-500);
    EXPECT_EQ(TextAt("Income/Amount"), "0");
    // Amounts are cut to whole units, not rounded: 3999 thousandths show as 3. A negative income
    // shows as 0.
    gauge().SetIncome(3999);
    EXPECT_EQ(TextAt("Income/Amount"), "3");

    const Color boosted(0, 1, 0.3725f, 1);
    const struct {
        float factor, boost;
        const char* text;
        // The colour follows the boost and not the factor: 150% without a boost stays white.
        Color color;
    } factors[] = {{1, 0, "100%", kWhite}, {1.5f, 0, "150%", kWhite}, {2, 0.5f, "200%", boosted}, {0, 0, "0%", kWhite}};
    for (const auto& [factor, boost, text, color] : factors) {
        gauge().SetIncomeFactor(factor, boost);
        EXPECT_EQ(TextAt("Income/Factor"), text);
        EXPECT_EQ(gauge().incomeFactorText->color, color) << text;
    }

    const auto frames = [] {
        std::vector<float> alphas;
        for (const IncomeDisplayer_Cell* cell : Cells())
            alphas.push_back(cell->costFrame->color.a);
        return alphas;
    };
    gauge().SetCost(4);
    // The frames take a moment to reach their alpha. A cost of 4 then marks the four lowest cells.
    Pass(0.3);
    EXPECT_EQ(frames(), (std::vector<float>{0.6f, 0.6f, 0.6f, 0.6f, 0, 0, 0, 0, 0, 0}));
    gauge().SetCost(0);
    Pass(0.3);
    EXPECT_EQ(frames(), std::vector<float>(10, 0));
}

// A cell that is gone leaves its place, and the others still show their own share.
TEST_F(IncomeGaugeTest, AMissingCellIsSkipped)
{
    Settle(0);
    // Without cell 2, an income of 3500 still fills cells 0 and 1 and half of cell 3, which is now
    // third in the list. The share of the missing cell is not passed on to the others.
    Cells()[2]->GetNode().Destroy();
    Settle(3500);
    std::vector<float> fills;
    for (const IncomeDisplayer_Cell* cell : Cells())
        fills.push_back(cell->incomeFilled->fillAmount);
    EXPECT_EQ(fills, (std::vector<float>{1, 1, 0.5f, 0, 0, 0, 0, 0, 0}));
}

TEST_F(WidgetsTest, TheFieldStaysBetweenTheColumnsOnEitherSideAndAtAnyShape)
{
    // The shapes are 4:3 and 7:3, one narrower and one wider than 16:9, and each is tried with the
    // hand on either side.
    for (const Vec2i size : {Vec2i(1024, 768), Vec2i(1680, 720)}) {
        for (const int side : {HUDPanel::kHandOnRight, HUDPanel::kHandOnLeft}) {
            hud().ChangeCardSide(side);
            Application::Current().Resize(size);
            Pass(2);
            // The field's bounds are taken in screen pixels to compare them with the columns. At
            // 29.8 wide the rectangle is 0.1 short of the 30-wide field on each side.
            const Rect field = camera().mainCamera->View().Bounds(Rect::FromCenter(Vec2(0), {29.8f, 18}));
            for (const char* column : {"Hand", "Boosters"})
                EXPECT_FALSE(field.Overlaps(AnchoredRect::Of(NodeAt(column)).ScreenRect())) << column << side << size.x;
            EXPECT_EQ(On("Hand").x > On("Boosters").x, side == HUDPanel::kHandOnRight);
        }
    }
}

} // namespace

} // namespace cb
