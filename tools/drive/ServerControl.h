// The journey's side of the development server: its process, and its control interface.
#pragma once

#include "tools/drive/script/Words.h"
#include "tools/harness/ServerProcess.h"

namespace cb::drive {

class ServerControl {
public:
    // With no address, it starts a server of its own when one is first needed.
    explicit ServerControl(std::string a_address, std::filesystem::path a_dataFolder)
        : m_address(std::move(a_address)), m_dataFolder(std::move(a_dataFolder))
    {}

    const std::string& Address();

    // `stop`, `kill`, `start`, or `COMMAND key=value ...`
    void Command(Words& a_words);
    // `COMMAND key=value ... -> path comparison`, asked again until it holds.
    void Check(Words& a_words, double a_timeout);
    // `COMMAND key=value ... -> path`
    std::string Read(Words& a_words);

private:
    harness::ServerProcess& OwnServer();

    std::string m_address;
    std::filesystem::path m_dataFolder;
    std::optional<harness::ServerProcess> m_process;
};

} // namespace cb::drive
