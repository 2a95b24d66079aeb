#include "core/Logger.h"
#include "core/ManagerViews.h"
#include "core/colors/ColorManager.h"
#include "core/utility/ByScreenRatio.h"
#include "core/utility/CommonExtension.h"
#include "core/utility/DeviceUtils.h"
#include "core/utility/JsonHelper.h"
#include "core/utility/MathUtils.h"
#include "core/utility/SaveUtility.h"
#include "core/utility/Tools.h"
#include "engine/Application.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace cb {
namespace {

using UtilityTest = GameTest;

TEST(Tools, WritesAndSplitsDurations)
{
    using enum ETimeFormat;
    const std::tuple<int64_t, ETimeFormat, const char*> cases[] = {
        {0, MMSS, "00:00"},
        {3'600'000, MMSS, "60:00"},
        {90'061'000, HHMMSS, "25:01:01"},
        {90'061'001, DDHHMMSSMS, "1:01:01:01.001"},
        {61'050, MMSSMS, "01:01.050"},
        {0, static_cast<ETimeFormat>(6), "No Time Format"},
    };
    for (const auto& [time, format, text] : cases) {
        EXPECT_EQ(Tools::Int64ToTime(time, format), text);
        EXPECT_EQ(Tools::TimeSplitsToInt64(Tools::Int64ToTimeSplits(time, format), format), time);
    }
}

TEST(MathUtils, IntersectsAndProjects)
{
    using namespace MathUtils;
    Vec2 point;
    EXPECT_TRUE(M2D::SegmentIntersection(point, {0, 0}, {2, 2}, {0, 2}, {2, 0}));
    EXPECT_EQ(point, Vec2(1, 1));
    EXPECT_FALSE(M2D::SegmentIntersection(point, {0, 0}, {2, 0}, {1, 0}, {3, 0}));
    EXPECT_FALSE(M2D::SegmentIntersection(point, {0, 0}, {2, 0}, {1, 1}, {1, 3}));

    EXPECT_FALSE(M2D::GetProjectedPointOnSegment({5, 1}, {0, 0}, {2, 0}, point));
    EXPECT_EQ(point, Vec2(5, 0));
    EXPECT_EQ(M2D::GetClampedProjectedPointOnSegment({5, 1}, {0, 0}, {2, 0}), Vec2(2, 0));
    EXPECT_EQ(M2D::GetProjectedPointOnLine({5, 1}, {3, 3}, {3, 3}), Vec2(3, 3));
    EXPECT_NEAR(CommonExtension::Rotate({1, 0}, 90).y, 1, 1e-6f);

    Vec3 meeting;
    EXPECT_TRUE(M3D::LineLineIntersection(meeting, {0, 0, 0}, {1, 0, 0}, {3, 5, 0}, {0, 1, 0}));
    EXPECT_EQ(meeting, Vec3(3, 0, 0));
    EXPECT_FALSE(M3D::LineLineIntersection(meeting, {0, 0, 0}, {1, 0, 0}, {3, 5, 1}, {0, 1, 0}));
}

TEST(CommonExtension, TestsFlagsAndComparesRealNumbers)
{
    using namespace CommonExtension;
    EXPECT_TRUE(HasFlags(uint8_t{0b0110}, uint8_t{0b0100}));
    EXPECT_FALSE(HasFlags(uint8_t{0b0110}, uint8_t{0b0101}));
    EXPECT_TRUE(HasAtLeastOneFlag(uint16_t{0b0110}, uint16_t{0b0101}));
    EXPECT_TRUE(HasFlags(uint16_t{0b0110}, uint16_t{0}));
    EXPECT_FALSE(HasAtLeastOneFlag(uint8_t{0b0110}, uint8_t{0}));

    EXPECT_TRUE(Tools::NearlyEqual(1000, 1000.5f, 0.001f));
    EXPECT_FALSE(Tools::NearlyEqual(1, 1.5f, 0.001f));
    EXPECT_TRUE(Tools::NearlyEqual(0, 0.0005f, 0.001f));
    EXPECT_FALSE(Tools::NearlyEqual(0, 0.002f, 0.001f));
}

TEST(ByScreenRatio, TakesTheGreatestRatioNotAboveTheScreensElseTheFirst)
{
    const float kept = DeviceUtils::screenRatio;
    const IntByScreenRatio columns{{{1.33f, 3}, {1.5f, 4}, {1.77f, 5}, {1.5f, 6}}};
    const FloatByScreenRatio sizes{{{1.33f, 3}, {1.5f, 4}, {1.77f, 5}, {1.5f, 6}}};
    const std::tuple<float, int, float> cases[] = {{1.6f, 4, 6}, {1.2f, 3, 3}, {1.33f, 3, 3}, {2.0f, 5, 5}};
    for (const auto& [ratio, column, size] : cases) {
        DeviceUtils::screenRatio = ratio;
        EXPECT_EQ(columns.GetValue(), column) << ratio;
        EXPECT_EQ(sizes.GetValue(), size) << ratio;
    }
    DeviceUtils::screenRatio = kept;
}

TEST(Logger, CutsLongTextsAndEscapesPackets)
{
    std::vector<size_t> pieces;
    const LogSink sink([&](const LogEntry& a_entry) { pieces.push_back(a_entry.message.size()); });
    Logger::LargeDebugLog(std::string(1023, 'x'));
    Logger::LargeDebugLog(std::string(1024, 'x'));
    EXPECT_THAT(pieces, testing::ElementsAre(1023, 1023, 1));
    EXPECT_THAT(Logger::FormatPacketLog("Chat", "<script>"), testing::HasSubstr("&lt;script&gt;"));
}

TEST_F(UtilityTest, RecordsAreSavedInTheDataFolder)
{
    using List = JsonHelper::Wrapper<int>;
    Launch();
    SaveUtility::SaveJSON(List{{1, 2}}, "list.dat");
    EXPECT_EQ(SaveUtility::LoadText("list.dat"), R"({"Items":[1,2]})");
    EXPECT_EQ(SaveUtility::LoadJSON<List>("list.dat").Items,
              JsonHelper::FromJson<int>(JsonHelper::ToJson<int>({1, 2})));
    SaveUtility::DeleteJSON("list.dat");
    SaveUtility::DeleteJSON("list.dat");
    EXPECT_THROW(SaveUtility::LoadJSON<List>("list.dat"), std::system_error);
}

TEST_F(UtilityTest, TheScreensShapeIsReadAgainAfterAResize)
{
    StartOffline();
    Application::Current().Resize({1024, 768});
    Step();
    EXPECT_FLOAT_EQ(DeviceUtils::screenRatio, 4.0f / 3);
    Application::Current().Resize({2340, 1080});
    Step();
    EXPECT_FLOAT_EQ(DeviceUtils::screenRatio, 2340.0f / 1080);
}

TEST_F(UtilityTest, TeamsAreColouredFromTheLocalPlayersSide)
{
    struct SecondTeam : Manager, LocalPlayerView {
        bool IsAdministrator() const override { return false; }
        uint8_t LocalPlayerId() const override { return 0; }
        uint8_t LocalTeamId() const override { return 1; }
    } player;
    StartOffline([&](ManagerTable& a_managers) {
        Prefs().SetInt("ColorPalette", 5);
        a_managers.SetSource(EManager::Player, [&](Core&) { return &player; });
    });
    ColorManager& colors = *core().colorManager;
    EXPECT_EQ(Prefs().GetInt("ColorPalette"), 0);
    EXPECT_FALSE(colors.SetColorPalette(5));
    EXPECT_TRUE(colors.SetColorPalette(1));

    const ColorPalette& palette = *colors.palettes[1];
    EXPECT_EQ(colors.GetColor(1, EOwnership::None), palette.selfColor);
    EXPECT_EQ(colors.GetColor(1, EOwnership::Enemy, true), palette.darkAlliesColor);
    EXPECT_EQ(colors.GetColor(0, EOwnership::Self), palette.ennemiesColors[0]);
    EXPECT_EQ(colors.GetColor(2, EOwnership::Enemy, true), palette.ennemiesDarkColors[1]);
    EXPECT_EQ(colors.GetColor(9, EOwnership::Enemy), (Color{1, 0, 1, 1}));
}

} // namespace

} // namespace cb
