#include "core/ManagerViews.h"
#include "core/localization/LocalizedText.h"
#include "core/utility/GameUtility.h"
#include "engine/base/Json.h"
#include "tests/support/GameTest.h"

namespace cb {
namespace {

struct Teams : Manager, TeamDirectory {
    std::optional<std::string> FindTeamName(uint8_t a_id) const override
    {
        return a_id == 1 ? std::optional("Rustlers") : std::nullopt;
    }
};

struct LocalizationTest : GameTest {
    void SetUp() override
    {
        StartOffline([this](ManagerTable& a_managers) {
            a_managers.SetSource(EManager::Team, [this](Core&) { return &teams; });
        });
    }

    Teams teams;
    LocalizationManager& texts = LocalizationManager::Instance();
};

TEST_F(LocalizationTest, ParametersAreConvertedByKind)
{
    const struct {
        const char* text;
        Value types;
        LocParams params;
        const char* shown;
    } cases[] = {
        {"{0:N0} pts", "INT", {"1234"}, "1,234 pts"},
        {"{0:N0} pts", "INT", {"abc"}, "_ pts"},
        {"{0} {1} {2} {3}",
         "PERCENTAGE;PERCENTAGE;PERCENTAGE;PERCENTAGE",
         {"0.256", "1", "0.004", "0"},
         "25.6% 100% .4% %"},
        {"{0:0.0} {1}", "DOUBLE;PLAYERID", {"2.25", "7"}, "2.3 [PLAYER_7]"},
        {"{0} {1} {2}", "TEAMID;TEAMID;TEAMID", {"1", "2", "257"}, "Rustlers ? ?"},
        {"{0}!", "KEYLOCATION", {"KEY_B"}, "bee!"},
        {"{0}-{1}", "RAW", {"a", "b"}, "a-"},
        {"{0}-{1}", nullptr, {"a", "b"}, "a-b"},
        {"{0}-{1}", nullptr, {"a"}, "{0}-{1}"},
    };
    for (const auto& [text, types, params, shown] : cases) {
        const Value entries =
            Value::MakeArray({Value::MakeObject({{"key", "KEY_A"}, {"en_US", text}, {"types", types}}),
                              Value::MakeObject({{"key", "KEY_A"}, {"en_US", "second"}}),
                              Value::MakeObject({{"key", "KEY_B"}, {"en_US", "bee"}})});
        texts.LoadLanguage(WriteJson(Value::MakeObject({{"localization", entries}})), ELanguage::English);
        EXPECT_EQ(Loc("KEY_A", params), shown);
    }
    EXPECT_EQ(Loc("KEY_ABSENT", {"a"}), "KEY_ABSENT");
}

TEST_F(LocalizationTest, ADocumentThatDoesNotParseChangesNothing)
{
    for (const char* document : {"", "{}", R"({"localization": [{"key": "KEY_GENERIC_NO"}, 4]})"})
        EXPECT_FALSE(texts.LoadLanguage(document, ELanguage::French)) << document;
    EXPECT_EQ(texts.currentLanguage, ELanguage::English);
    EXPECT_EQ(Loc("KEY_GENERIC_NO"), "No");
}

TEST_F(LocalizationTest, AChangeOfLanguageRedrawsTextsAndIsRemembered)
{
    // Widgets without a Text, first in line, hold up none of the others.
    Build(R"({"name": "Form", "children": [
        {"name": "Bare", "LocalizedText": {"key": "KEY_GENERIC_NO"}},
        {"name": "Unnamed", "LocalizedText": {}},
        {"name": "Live", "Text": {"text": "KEY_GENERIC_YES"}, "LocalizedText": {}},
        {"name": "Literal", "Text": {}, "LocalizedText": {"key": "KEY_GENERIC_YES"}},
        {"name": "Hidden", "Text": {}, "LocalizedText": {"key": "KEY_GENERIC_NO"}}]})");
    NodeAt("Literal").Get<LocalizedText>()->SetText("Ada");
    NodeAt("Hidden").SetActive(false);

    texts.LoadBuiltInLanguage(ELanguage::French);
    NodeAt("Hidden").SetActive(true);
    EXPECT_EQ(TextAt("Live") + TextAt("Literal") + TextAt("Hidden"), "OuiAdaNon");
    NodeAt("Bare").Get<LocalizedText>()->RefreshLoc();

    StartOffline();
    EXPECT_EQ(texts.currentLanguage, ELanguage::French);
}

TEST_F(LocalizationTest, ScoresAreWrittenByUnit)
{
    EXPECT_EQ(GameUtility::GetFormattedScore(12345.6, EScoreUnit::Points), "12 346 pts");
    EXPECT_EQ(GameUtility::GetFormattedScore(83'456, EScoreUnit::Time), "1 : 23 . 45");
    EXPECT_EQ(GameUtility::GetFormattedScore(83'050, EScoreUnit::Time), "1 : 23 . 05");
    EXPECT_EQ(GameUtility::GetFormattedScore(83'005, EScoreUnit::Time), "1 : 23 . 00");
    EXPECT_EQ(GameUtility::GetScoreUnitStr(EScoreUnit::Time), "");
}

} // namespace

} // namespace cb
