/*
 * Reads and writes one record through its Fields method, which pairs each key with its member for
 * both directions.
 */
#include "engine/base/Json.h"

#include <gtest/gtest.h>

namespace cb {
namespace {

struct Record {
    std::string name = "unnamed";
    uint8_t level = 1;
    // Left out of the output when it holds nothing; an empty list is written as [].
    std::optional<std::vector<int>> stages;

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("level", level);
        a_json("stages", stages);
    }
};

TEST(Json, KeepsDefaultsIgnoresUnknownKeysAndTellsAbsentFromEmpty)
{
    EXPECT_EQ(ToJson(FromJson<Record>(R"({"name": null, "other": [1]})")), R"({"name":"unnamed","level":1})");
    EXPECT_EQ(ToJson(FromJson<Record>(R"({"stages": [], "level": 255, "name": "é"})")),
              R"({"name":"é","level":255,"stages":[]})");
}

TEST(Json, RefusesWhatDoesNotFitTheRecord)
{
    // The nesting sits under an unknown key, so depth must be limited even in values that are
    // skipped.
    const std::string tooDeep = R"({"other":)" + std::string(100'000, '[');
    for (const std::string_view text : {"", "[]", "{} {}", R"({"level": 256})", R"({"level": -1})",
                                        R"({"level": 1e300})", R"({"name": 3})", R"({"stages": {}})", tooDeep.c_str()})
        EXPECT_FALSE(TryFromJson<Record>(text)) << text.substr(0, 40);
}

} // namespace
} // namespace cb
