// Runs a script, line by line, over any number of clients and one server. docs/journeys.md is the language.
#pragma once

#include "engine/base/Math.h"
#include "engine/storage/TemporaryFolder.h"
#include "tools/drive/ClientProcess.h"
#include "tools/drive/ServerControl.h"
#include "tools/relay/UdpRelay.h"

#include <iosfwd>
#include <random>

namespace cb::drive {

struct JourneyOptions {
    Value settings;                   // null: a server of the journey's own
    std::filesystem::path dataFolder; // empty: a temporary one
    std::filesystem::path shotsFolder;
    Vec2i size{1280, 720};
    double timeout = 20;
};

class Journey {
public:
    explicit Journey(JourneyOptions a_options);

    // Ends by quitting every client. Throws StepFailure, which names the line and says why.
    void Run(std::istream& a_script, const std::filesystem::path& a_file);

private:
    struct Client {
        ClientSetup setup; // for its next start
        std::unique_ptr<ClientProcess> process;
        bool hasStarted = false;
    };

    void RunScript(std::istream& a_script, const std::filesystem::path& a_file);
    void RunLine(Words& a_words);

    void Include(Words& a_words);
    void Repeat(Words& a_words);
    void Each(Words& a_words);
    void Set(Words& a_words);
    void Read(Words& a_words);
    void Print(Words& a_words);
    void Timeout(Words& a_words);
    void Allow(Words& a_words);
    void Server(Words& a_words);
    void Check(Words& a_words);
    void Relay(Words& a_words);
    void Seed(Words& a_words);
    void Random(Words& a_words);

    void SelectClient(Words& a_words);
    void Device(Words& a_words);
    void Setting(Words& a_words);
    void Preference(Words& a_words);
    void Scene(Words& a_words);
    void Start(Words& a_words);
    void Quit(Words& a_words);
    void Restart(Words& a_words);
    void Kill(Words& a_words);
    void Disk(Words& a_words);
    void Damage(Words& a_words);

    Client& ClientNamed(const std::string& a_name);
    ClientSetup& SetupToChange();
    // Starts the present client if it is not running.
    ClientProcess& Running();
    void QuitClient(Client& a_client);
    std::string AskClient(Words& a_words);

    JourneyOptions m_options;
    TemporaryFolder m_temporary;
    ServerControl m_server;
    std::map<std::string, Client> m_clients;
    std::string m_present = "1";

    Variables m_variables;
    Request m_terms; // the time-out and the allowances, which go with every request
    std::vector<std::filesystem::path> m_openScripts;
    std::mt19937_64 m_random{1};
    uint64_t m_seed = 1;
    std::optional<relay::UdpRelay> m_relay;
};

} // namespace cb::drive
