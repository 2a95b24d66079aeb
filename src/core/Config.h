// The settings of a run: the back end's addresses and the versions that the client announces.
#pragma once

#include <cstdint>
#include <string>

namespace cb {

// Base addresses, without a final slash.
struct Hosts {
    std::string api;
    std::string content;
};

struct Config {
    Hosts prod{"https://api.example.org", "https://content.example.org"};
    Hosts preprod{"https://api.test.example.org", "https://content.test.example.org"};
    uint32_t assetBundleVersion = 1;
    uint32_t apiVersion = 1;
    int32_t cguVersion = 1; // The version of the terms of use.
    std::string appVersion = "1.0.0";
    std::string startMode = "StartMode";
    std::string caFile; // Certificate authorities to trust in place of the system's.
    std::string deviceServices = "none";
    bool developerOverlay = false;

    std::string serverVersion; // Not a setting: the game server reports it.
};

} // namespace cb
