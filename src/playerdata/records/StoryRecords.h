// The layout of the story, and the player's progression through it.
#pragma once

#include "playerdata/records/RewardRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cb {

struct StoryCondition {
    std::string type; // "starsRequired" or "playerLevel"
    // Text even where it stands for a number. Convert it before comparing, because "9" sorts after
    // "10" as a string.
    std::string value;

    void Fields(auto& a_json)
    {
        a_json("type", type);
        a_json("value", value);
    }
};

struct StepRecord {
    // In the JSON, a step's "type" is itself an object, so the kind of a step is read as type.type
    // and its argument as type.value.
    struct Kind {
        std::string type;
        std::string value; // The match name, for a match or a boss.

        void Fields(auto& a_json)
        {
            a_json("type", type);
            a_json("value", value);
        }
    };

    struct Position {
        // A fraction of the map's size: 0.25 on a map 800 units wide lies at 200.
        float x = 0.0f;
        float y = 0.0f;

        void Fields(auto& a_json)
        {
            a_json("x", x);
            a_json("y", y);
        }
    };

    std::string guid;
    std::string label;
    std::string desc;
    Kind type;
    Position position; // On the region's map, from 0 to 1.
    std::vector<StoryCondition> conditions;
    std::vector<RewardContent> rewards;
    std::vector<Content> tollCosts;
    // Indices into the steps of the same region, so {0, 2} means that the first and the third step
    // lead here. More than one entry makes this a point where paths meet.
    std::vector<int32_t> from; // The steps of the region that lead here.
    bool hasCustomHands = false;
    int32_t progression = 0; // Its place in the whole story.
    int32_t difficulty = 0;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("label", label);
        a_json("desc", desc);
        a_json("type", type);
        a_json("position", position);
        a_json("conditions", conditions);
        a_json("rewards", rewards);
        a_json("tollCosts", tollCosts);
        a_json("from", from);
        a_json("hasCustomHands", hasCustomHands);
        a_json("progression", progression);
        a_json("difficulty", difficulty);
    }
};

struct RegionRecord {
    std::string guid;
    std::string label;
    std::string desc;
    std::vector<StoryCondition> conditions;
    std::vector<std::string> backgrounds;
    // The order carries meaning. Sorting or filtering this list would make StepRecord::from,
    // exitStepId and the ids in the player's progression point at other steps.
    std::vector<StepRecord> steps; // A step's id is its index.
    std::string preview;
    // The default of 0 is also the id of the first step, so a missing exit cannot be told from an
    // exit there.
    int32_t exitStepId = 0;
    // A single string, unlike the list of step indices that bears the same name in StepRecord.
    std::string from;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("label", label);
        a_json("desc", desc);
        a_json("conditions", conditions);
        a_json("backgrounds", backgrounds);
        a_json("steps", steps);
        a_json("preview", preview);
        a_json("exitStepId", exitStepId);
        a_json("from", from);
    }
};

struct WorldRecord {
    struct GamemodeEncounter {
        std::string gamemode;
        int32_t progression = 0;

        void Fields(auto& a_json)
        {
            a_json("gamemode", gamemode);
            a_json("progression", progression);
        }
    };

    std::string guid;
    std::string label;
    std::string desc;
    std::vector<StoryCondition> conditions;
    std::string templateName;
    // The index counts within this world's list, not within the flat list of regions in the
    // response. To reach a region's record, take the guid found here and search for it there.
    std::vector<std::string> regions; // Guids; a region's id is its index.
    std::vector<GamemodeEncounter> firstGamemodeEncounter;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("label", label);
        a_json("desc", desc);
        a_json("conditions", conditions);
        a_json("templateName", templateName);
        a_json("regions", regions);
        a_json("firstGamemodeEncounter", firstGamemodeEncounter);
    }
};

// Worlds and regions arrive side by side instead of nested. The guids in WorldRecord::regions are
// what ties them together.
struct RetrieveGamedataStory_ResponseJson {
    std::vector<WorldRecord> worlds;
    std::vector<RegionRecord> regions;

    void Fields(auto& a_json)
    {
        a_json("worlds", worlds);
        a_json("regions", regions);
    }
};

// Holds only what the player has done. The label, rewards and conditions of the step are in the
// StepRecord that id points to, within the region named by the enclosing entry.
struct StepData {
    std::string status;
    uint32_t starCount = 0;
    int32_t id = 0;

    void Fields(auto& a_json)
    {
        a_json("status", status);
        a_json("starCount", starCount);
        a_json("id", id);
    }
};

// Progression is nested as worlds, regions and steps, where the layout is flat. Finding one step's
// state means matching worldGuid, then regionGuid, then the step's id; a world that is not listed
// has not been unlocked.
struct RetrievePlayerStoryProgression_ResponseJson {
    struct RegionData {
        std::string regionGuid;
        std::vector<StepData> steps;

        void Fields(auto& a_json)
        {
            a_json("regionGuid", regionGuid);
            a_json("steps", steps);
        }
    };

    struct WorldData {
        std::string worldGuid;
        std::vector<RegionData> regions;
        int32_t storyProgression = 0;

        void Fields(auto& a_json)
        {
            a_json("worldGuid", worldGuid);
            a_json("regions", regions);
            a_json("storyProgression", storyProgression);
        }
    };

    std::vector<WorldData> unlockedWorlds;

    void Fields(auto& a_json) { a_json("unlockedWorlds", unlockedWorlds); }
};

} // namespace cb
