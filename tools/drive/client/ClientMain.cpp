/*
 * Runs a client's process: it receives its setup over standard input's channel, then plays frames
 * between requests and answers them one at a time. Commands carries out the words of a request on
 * the shared Session, and a request without words ends the process. A command that throws becomes
 * a failure in the reply, and the loop goes on.
 */
#include "tools/drive/client/ClientMain.h"

#include "engine/base/Json.h"
#include "engine/scene/Stage.h"
#include "tools/drive/Channel.h"
#include "tools/drive/client/Commands.h"
#include "tools/drive/client/Confinement.h"
#include "tools/drive/client/Sight.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace cb::drive {

namespace {

void ReportFailure(const Session& a_session, const std::string& a_name)
{
    if (Stage::Exists()) {
        fmt::print("On the screen of client {}:\n{}", a_name, DescribeTree(Stage::Current().Root()));
        Guarded("Shot", [&] { fmt::print("shot {}\n", a_session.SaveShot("failure")); });
    }
    if (const std::string log = a_session.RecentLog(); !log.empty())
        fmt::print("Its latest warnings and errors:\n{}", log);
}

} // namespace

int RunClient()
{
    // The kernel kills this client when its parent dies, so no client outlives a driver that
    // crashed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const Channel channel(STDIN_FILENO);
    const auto setup = FromValue<ClientSetup>(channel.Receive().value());
    // Confinement comes before the session, which could otherwise open files in the unconfined
    // folder or start threads; Linux refuses a new user namespace to a process with several
    // threads.
    if (!setup.disk.empty()) {
        try {
            ConfineDataFolder(setup.dataFolder, setup.disk);
        } catch (const StepFailure& failure) {
            channel.Send(ToValue(Reply{.failure = failure.what()}));
            return 1;
        }
    }
    Session session(setup);
    Commands commands(session);

    for (;;) {
        // The game goes on while the journey is busy with the server or with another client.
        while (!channel.WaitForMessage(session.TimeToNextFrame()))
            session.PlayFrame();
        const std::optional<Value> message = channel.Receive();
        // No message means that there is nobody left to serve.
        if (!message)
            return 1;

        const auto request = FromValue<Request>(*message);
        Reply reply;
        try {
            session.BeginRequest(request);
            if (request.words.empty())
                session.Quit();
            else
                reply.value = commands.Run(Words(request.words));
        } catch (const std::exception& error) {
            reply.failure = error.what();
            ReportFailure(session, setup.name);
        }
        // Sent before the test for quitting, so that the driver gets an answer to its last request
        // too.
        channel.Send(ToValue(reply));
        if (request.words.empty())
            return 0;
    }
}

} // namespace cb::drive
