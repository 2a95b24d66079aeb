// The real development server as a child process, with its control interface on. It ends with this object, and with
// the thread that started it.
#pragma once

#include "engine/base/Value.h"
#include "engine/net/HttpClient.h"

#include <filesystem>
#include <sys/types.h>

namespace cb::harness {

// Sends a request and blocks until it is over.
std::shared_ptr<HttpExchange> SendAndWait(HttpClient& a_client, HttpRequest a_request);

// A command of docs/server.md, to the server at this address. Throws, with the reason, when it is refused.
Value Control(const std::string& a_address, const std::string& a_command, const Value& a_arguments = {});

class ServerProcess {
public:
    // Returns once the server listens. Without a data folder it has a temporary one of its own.
    explicit ServerProcess(std::filesystem::path a_dataFolder = {});
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    // "http://127.0.0.1:PORT": the address of the REST interface and of the content alike.
    std::string Address() const;
    const std::filesystem::path& DataFolder() const { return m_dataFolder; }

    void Stop();
    // As a crash would end it, with SIGKILL: what the books had not yet written is lost.
    void Kill();
    // Again, on the same port and with the same books.
    void Start();
    // Freezes it, with SIGSTOP, as a hung machine would be: it keeps its sockets and answers nothing until resumed.
    void Pause();
    void Resume();

    Value Control(const std::string& a_command, const Value& a_arguments = {}) const
    {
        return harness::Control(Address(), a_command, a_arguments);
    }

private:
    std::filesystem::path m_dataFolder;
    bool m_ownsDataFolder;
    int m_port = 0;
    pid_t m_process = 0;
    bool m_isPaused = false;
};

} // namespace cb::harness
