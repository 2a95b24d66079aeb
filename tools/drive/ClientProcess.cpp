/*
 * Starts a client as a child process, talks to it over a socket pair and collects its exit status.
 * The constructor spawns the program and sends the setup as the first message; each Ask then sends
 * one request and blocks for one reply. Quit is an Ask without words, followed by Reap. A non-zero
 * m_process marks a child not yet waited for, which the destructor kills.
 */
#include "tools/drive/ClientProcess.h"

#include "engine/assets/ContentFolder.h"
#include "engine/base/Json.h"
#include "tools/drive/script/Words.h"

#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace cb::drive {

namespace {

// A client gives up by itself, later on a busy machine; this many time-outs of silence mean that it hangs.
constexpr double kHangFactor = 15;

} // namespace

ClientProcess::ClientProcess(const ClientSetup& a_setup) : m_name(a_setup.name)
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        throw StepFailure("cannot connect to a new client");
    m_channel = std::make_unique<Channel>(ends[0]);
    // Closes the driver's copy of this end when the constructor returns. If it stayed open,
    // Receive would wait on after the client's death instead of seeing the end.
    const Channel clientEnd(ends[1]);

    std::string program = ProgramFolder() / "cardbattle-drive";
    std::string argument(kClientArgument);
    char* arguments[] = {program.data(), argument.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both ends close on exec, but the copy that dup2 makes does not, so it is the one the client
    // keeps.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    const int error = posix_spawn(&m_process, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw StepFailure(fmt::format("cannot start a client: {}", std::strerror(error)));
    m_channel->Send(ToValue(a_setup));
}

ClientProcess::~ClientProcess()
{
    if (m_process != 0) {
        kill(m_process, SIGKILL);
        Reap();
    }
}

std::string ClientProcess::Ask(const Request& a_request)
{
    m_channel->Send(ToValue(a_request));
    // Time-outs below 20 seconds count as 20, so the shortest wait is 20 * 15 = 300 seconds.
    if (!m_channel->WaitForMessage(std::max(a_request.timeout, 20.0) * kHangFactor))
        throw StepFailure(fmt::format("client {} hangs", m_name));
    const std::optional<Value> message = m_channel->Receive();
    if (!message)
        throw StepFailure(fmt::format("client {} has ended {}", m_name, Reap()));
    const auto reply = FromValue<Reply>(*message);
    if (reply.failure)
        throw StepFailure(*reply.failure);
    return reply.value;
}

void ClientProcess::Quit(Request a_request)
{
    a_request.words.clear();
    Ask(a_request);
    if (const std::string ending = Reap(); !ending.empty())
        throw StepFailure(fmt::format("client {} has ended {}", m_name, ending));
}

std::string ClientProcess::Reap()
{
    int status = 0;
    // Zeroing m_process with the wait keeps the process from being waited for or killed a second
    // time; a later call returns an empty string.
    if (m_process != 0)
        waitpid(std::exchange(m_process, 0), &status, 0);
    if (WIFSIGNALED(status))
        return fmt::format("on a signal ({})", strsignal(WTERMSIG(status)));
    return status == 0 ? "" : fmt::format("with status {}", WEXITSTATUS(status));
}

} // namespace cb::drive
