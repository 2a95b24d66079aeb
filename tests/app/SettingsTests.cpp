/*
 * Feeds JSON text to ParseSettings and checks both the Config that comes back and the DataError
 * that a wrong entry raises.
 */
#include "app/Settings.h"
#include "engine/base/Value.h"

#include <gmock/gmock.h>

namespace cb {
namespace {

TEST(Settings, AKeyLeftOutKeepsItsDefault)
{
    const Config config = ParseSettings(R"({"prod": {"api": "http://127.0.0.1:8000/"}, "cguVersion": 4})");
    // The trailing slash of the address is dropped.
    EXPECT_EQ(config.prod.api, "http://127.0.0.1:8000");
    EXPECT_EQ(config.prod.content, Config().prod.content);
    EXPECT_EQ(config.cguVersion, 4);
    EXPECT_EQ(config.startMode, "StartMode");
}

TEST(Settings, ABadSettingIsNamed)
{
    // Each case pairs a faulty text with what the message must contain; a nested key is named by
    // its dotted path. Plain http fails for this host, though the test above uses it for
    // 127.0.0.1.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"colour": 1})", "\"colour\""},
        {R"({"preprod": {"apy": "https://a.example"}})", "\"preprod.apy\""},
        {R"({"prod": {"api": "http://a.example"}})", "\"prod.api\""},
        {R"({"prod": 3})", "prod"},
        {R"({"apiVersion": -1})", "\"apiVersion\""},
        {R"({"deviceServices": "phone"})", "\"deviceServices\""},
    };
    for (const auto& [json, named] : cases)
        EXPECT_THAT([&] { ParseSettings(json); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(named))) << json;
}

} // namespace
} // namespace cb
