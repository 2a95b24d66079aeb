// One end of the connection between the driver and a client's process.
#pragma once

#include "engine/base/Value.h"

#include <optional>

namespace cb::drive {

class Channel {
public:
    // Takes over a socket that keeps the bounds of messages.
    explicit Channel(int a_socket) : m_socket(a_socket) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    // A message to an end that is gone is lost; Receive tells.
    void Send(const Value& a_message) const;

    // Whether Receive would return at once.
    bool WaitForMessage(double a_seconds) const;
    // Nothing once the other end is gone.
    std::optional<Value> Receive() const;

private:
    int m_socket;
};

} // namespace cb::drive
