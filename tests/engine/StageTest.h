// A stage on a hand-turned clock, with templates read from JSON. An exception that no test asked for fails the test.
#pragma once

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TemplateReader.h"
#include "engine/scene/Type.h"

#include <gmock/gmock.h>

namespace cb {

class StageTest : public testing::Test, public AssetResolver {
protected:
    // A test that provokes an exception on purpose has to clear the list before it ends.
    void TearDown() override { EXPECT_THAT(exceptions, testing::IsEmpty()); }

    // Finds no asset, so templates read here must do without them.
    std::shared_ptr<Asset> Find(std::string_view, const std::type_info&) override { return nullptr; }

    void Step(double a_seconds = 0.1, int a_frames = 1)
    {
        for (int frame = 0; frame < a_frames; ++frame) {
            // The clock moves first, so the frame sees the new time. The seconds count per frame:
            // Step(0.3, 5) covers 1.5 s.
            clock.Advance(a_seconds);
            stage.Step();
        }
    }

    Node& NewNode() { return stage.Scene().CreateChild("Node"); }
    std::shared_ptr<NodeTemplate> Read(std::string_view a_json)
    {
        return ReadTemplate(ParseJson(a_json), types, *this);
    }
    Node& Spawn(std::string_view a_json) { return Read(a_json)->Instantiate(); }

    // Members are destroyed in reverse order: the stage goes before its clock, and the sink before
    // the list it writes to.
    std::vector<std::string> exceptions;
    LogSink sink{[this](const LogEntry& a_entry) {
        if (a_entry.level == ELogLevel::Exception)
            exceptions.emplace_back(a_entry.message);
    }};
    TypeRegistry types;
    ManualClock clock;
    Stage stage{clock};
};

} // namespace cb
