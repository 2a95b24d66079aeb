// A WebSocket that writes down what happens to it.
#pragma once

#include "engine/net/WebSocket.h"
#include "tests/support/Eventually.h"

#include <vector>

namespace cb {

struct SocketProbe {
    explicit SocketProbe(const std::string& a_url, const std::string& a_caFile = {})
        : socket(a_url, a_caFile,
                 {[this] { events.push_back("opened"); },
                  [this](const std::string& a_text) { events.push_back(a_text); },
                  [this] { events.push_back("closed"); }, [this](const std::string&) { events.push_back("failed"); }})
    {}

    // The events so far, once there are this many.
    std::vector<std::string> Await(size_t a_count)
    {
        Eventually([&] {
            socket.Poll();
            return events.size() >= a_count;
        });
        return events;
    }

    std::vector<std::string> events;
    WebSocket socket;
};

} // namespace cb
