#include "core/EventManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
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
        core().teamManager->SetTeamScore(1, a_east);
        core().eventManager->FireEvent("RefreshScores");
    }

    // Of the running images of a kind of part, in the order of the tree.
    template <class Part>
    static std::vector<float> Fills(const Component& a_widget)
    {
        std::vector<float> fills;
        for (const Part* part : a_widget.GetNode().GetAllInChildren<Part>()) {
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
    widgets().UnregisterWidget(Timer, second);
    EXPECT_EQ(widgets().GetWidget(Timer), &timer);
    EXPECT_THROW(widgets().GetWidget<WaveHudWidget>(Timer), std::bad_cast);

    core().uiManager->UnloadPanel("HUDWidgetPanel");
    EXPECT_FALSE(widgets().GetWidget(Timer));
    hud().ChangeCardSide(HUDPanel::kHandOnRight);
}

TEST_F(WidgetsTest, TheClockRunsPausesAndStopsAtZero)
{
    TimerHudWidget& timer = *widgets().GetWidget<TimerHudWidget>(Timer);
    widgets().DisplayWidget(Timer, true);
    timer.Init(false, 0);
    timer.StartTimer(ServerNow() + 60'500);
    Pass(0.1);
    EXPECT_EQ(TextAt("Timer"), "01:00");
    timer.StartTimer(ServerNow() + 50);
    Pass(0.1);
    EXPECT_EQ(TextAt("Timer"), "00:00");
    EXPECT_FALSE(timer.IsPlaying());

    timer.Init(true, 0);
    timer.StartTimer(ServerNow());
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
    widgets().RegisterWidget(None, bars);
    widgets().DisplayWidget(None, true);
    widgets().DisplayWidget(Score, true);
    Pass(1);
    EXPECT_EQ(Fills<Arc_ScoreHudWidget>(circle), (std::vector{0.0f, 0.0f}));
    EXPECT_EQ(Fills<Line_ScoreHudWidget>(bars), (std::vector{0.0f, 0.0f}));

    // The leader's arc is drawn last, and its bar first.
    SetScores(25, 100);
    Pass(1);
    EXPECT_EQ(Fills<Arc_ScoreHudWidget>(circle), (std::vector{0.2f, 0.8f}));
    EXPECT_EQ(Fills<Line_ScoreHudWidget>(bars), (std::vector{1.0f, 0.25f}));

    SetScores(100, 50);
    circle.SetScoreRelative(false, 100);
    Pass(1);
    EXPECT_EQ(Fills<Arc_ScoreHudWidget>(circle), (std::vector{0.25f, 0.5f}));
}

TEST_F(WidgetsTest, TheFieldStaysBetweenTheColumnsOnEitherSideAndAtAnyShape)
{
    for (const Vec2i size : {Vec2i(1024, 768), Vec2i(1680, 720)}) {
        for (const int side : {HUDPanel::kHandOnRight, HUDPanel::kHandOnLeft}) {
            hud().ChangeCardSide(side);
            Application::Current().Resize(size);
            Pass(2);
            const Rect field = camera().mainCamera->View().Bounds(Rect::FromCenter(Vec2(0), {29.8f, 18}));
            for (const char* column : {"Hand", "Boosters"})
                EXPECT_FALSE(field.Overlaps(AnchoredRect::Of(NodeAt(column)).ScreenRect())) << column << side << size.x;
            EXPECT_EQ(On("Hand").x > On("Boosters").x, side == HUDPanel::kHandOnRight);
        }
    }
}

} // namespace

} // namespace cb
