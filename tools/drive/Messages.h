// What the driver and a client's process say to each other: a setup, then requests, each with its reply.
#pragma once

#include "engine/base/Value.h"

#include <optional>

namespace cb::drive {

struct ClientSetup {
    std::string name;
    std::string dataFolder;
    std::string shotsFolder;
    int width = 0;
    int height = 0;
    std::string deviceLanguage = "en";
    Value settings;    // as in the settings file
    Value preferences; // stored before the game starts
    std::string scene; // a template to show in place of the game
    std::string disk;  // "full" or "readonly" for a data folder that takes no writes; empty for a sound one

    void Fields(auto& a_json)
    {
        a_json("name", name);
        a_json("dataFolder", dataFolder);
        a_json("shotsFolder", shotsFolder);
        a_json("width", width);
        a_json("height", height);
        a_json("deviceLanguage", deviceLanguage);
        a_json("settings", settings);
        a_json("preferences", preferences);
        a_json("scene", scene);
        a_json("disk", disk);
    }
};

struct Request {
    std::vector<std::string> words;   // none asks the client to quit
    double timeout = 0;               // seconds
    std::vector<std::string> allowed; // parts of the complaints that the journey expects

    void Fields(auto& a_json)
    {
        a_json("words", words);
        a_json("timeout", timeout);
        a_json("allowed", allowed);
    }
};

struct Reply {
    std::optional<std::string> failure;
    std::string value;

    void Fields(auto& a_json)
    {
        a_json("failure", failure);
        a_json("value", value);
    }
};

} // namespace cb::drive
