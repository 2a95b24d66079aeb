/*
 * Runs the server program as a child process and sends it commands over HTTP. Start forks the
 * child and learns its port from the first line it prints; Stop and Kill end it and reap it. The
 * process id is the shared state: zero or less means that there is no child, and the other methods
 * then do nothing.
 */
#include "tools/harness/ServerProcess.h"

#include "engine/assets/ContentFolder.h"
#include "engine/base/Json.h"

#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace cb::harness {

namespace {

std::filesystem::path MakeTemporaryFolder()
{
    // mkdtemp overwrites the six X's in place, so the string must be writable and holds the real
    // name afterwards.
    std::string path = std::filesystem::temp_directory_path() / "cardbattle-server-XXXXXX";
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
    return path;
}

std::string ReadLine(int a_descriptor)
{
    std::string line;
    // Reading byte by byte takes nothing beyond the line. End of file or an error also ends it, so
    // the result may be partial or empty and the caller must check it.
    for (char letter = 0; read(a_descriptor, &letter, 1) == 1 && letter != '\n';)
        line += letter;
    return line;
}

} // namespace

std::shared_ptr<HttpExchange> SendAndWait(HttpClient& a_client, HttpRequest a_request)
{
    auto exchange = a_client.Send(std::move(a_request));
    while (!exchange->IsDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return exchange;
}

Value Control(const std::string& a_address, const std::string& a_command, const Value& a_arguments)
{
    HttpClient client;
    const auto exchange = SendAndWait(client, {.method = EHttpMethod::Post,
                                               .url = a_address + "/control/" + a_command,
                                               .headers = {{"Content-Type", "application/json"}},
                                               .body = WriteJson(a_arguments)});
    const HttpResponse* response = exchange->Response();
    // Without a response the exchange's own error is the reason; with one, the server's body is.
    if (!response || !response->IsSuccess())
        throw std::runtime_error(fmt::format("{}: {}", a_command, response ? response->body : exchange->Error()));
    return TryParseJson(response->body).value_or(Value());
}

// The argument is read twice, for the folder and for who owns it, so it is not moved from.
ServerProcess::ServerProcess(std::filesystem::path a_dataFolder)
    : m_dataFolder(a_dataFolder.empty() ? MakeTemporaryFolder() : a_dataFolder), m_ownsDataFolder(a_dataFolder.empty())
{
    Start();
}

ServerProcess::~ServerProcess()
{
    // The child must be gone before its folder is removed, or it could still write there.
    Stop();
    std::error_code ignored;
    if (m_ownsDataFolder)
        std::filesystem::remove_all(m_dataFolder, ignored);
}

std::string ServerProcess::Address() const
{
    return fmt::format("http://127.0.0.1:{}", m_port);
}

void ServerProcess::Start()
{
    Stop();
    const std::string program = ProgramFolder() / "cardbattle-server";
    // Zero until the first start has succeeded. After that it is the port the server reported, so
    // a restart keeps the address.
    const std::string port = std::to_string(m_port);
    std::array<int, 2> output{};
    // With O_CLOEXEC the child loses both pipe ends when it executes the program, and keeps only
    // the copy that dup2 makes as its standard output.
    if (pipe2(output.data(), O_CLOEXEC) != 0 || (m_process = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), program);

    if (m_process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), program.c_str(), "--control", "--port", port.c_str(), "--data-dir", m_dataFolder.c_str(),
              nullptr);
        // Reached only when execl fails. Unlike exit, it does not run the parent's exit handlers
        // or flush its copied buffers.
        _exit(EXIT_FAILURE);
    }

    // While the parent held this end open, ReadLine would wait forever for a child that died
    // without printing.
    close(output[1]);
    const std::string line = ReadLine(output[0]);
    close(output[0]);
    if (!line.starts_with("listening on ")) {
        Stop();
        throw std::runtime_error(program + " did not start");
    }
    // A line that ends in `:8080` gives 8080.
    m_port = std::stoi(line.substr(line.rfind(':') + 1));
}

void ServerProcess::Stop()
{
    if (m_process <= 0)
        return;
    Resume(); // a stopped process would keep the signal pending
    kill(m_process, SIGTERM);
    // The id is cleared as the child is reaped, so a second Stop or the destructor cannot signal a
    // process that has since received the same number.
    waitpid(std::exchange(m_process, 0), nullptr, 0);
}

void ServerProcess::Kill()
{
    if (m_process <= 0)
        return;
    kill(m_process, SIGKILL);
    waitpid(std::exchange(m_process, 0), nullptr, 0);
    // SIGKILL ends even a frozen process, so no Resume is needed, but the flag must not carry over
    // to the next start.
    m_isPaused = false;
}

void ServerProcess::Pause()
{
    if (m_process > 0 && !m_isPaused && kill(m_process, SIGSTOP) == 0)
        m_isPaused = true;
}

void ServerProcess::Resume()
{
    if (m_process > 0 && std::exchange(m_isPaused, false))
        kill(m_process, SIGCONT);
}

} // namespace cb::harness
