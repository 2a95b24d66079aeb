// A running client, seen from the driver. Each has a process of its own, since a process has one Core.
#pragma once

#include "tools/drive/Channel.h"
#include "tools/drive/Messages.h"

#include <memory>
#include <sys/types.h>

namespace cb::drive {

// The argument that makes the driver's program a client, whose standard input is its channel.
inline constexpr std::string_view kClientArgument = "--as-client";

class ClientProcess {
public:
    explicit ClientProcess(const ClientSetup& a_setup);
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;
    // Kills a client that has not quit.
    ~ClientProcess();

    // Both throw StepFailure. Quitting also fails on what went wrong since the last request, or while shutting down.
    std::string Ask(const Request& a_request);
    void Quit(Request a_request);

private:
    // How the process ended; empty when it ended well.
    std::string Reap();

    std::string m_name;
    std::unique_ptr<Channel> m_channel;
    pid_t m_process = 0;
};

} // namespace cb::drive
