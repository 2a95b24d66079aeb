/*
 * Plays a script: each line is split into words with the variables filled in, and its first word
 * picks a command from a table; a line that matches none goes to the present client as a request.
 * Clients come into being when first named and start when first needed, from a setup that lines
 * may change only while the client is stopped. Variables, time-out and allowances belong to the
 * whole journey, so what a fragment sets stays set after it. A failure is wrapped at each open
 * script on its way out, and Run quits the clients that still run at the end.
 */
#include "tools/drive/Journey.h"

#include "app/Settings.h"
#include "engine/base/Json.h"
#include "engine/storage/Files.h"
#include "tools/drive/script/Comparison.h"

#include <fstream>

namespace cb::drive {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxIncludeDepth = 16;
// The stored progress of the tutorial's lessons, and a value past the last of them.
constexpr const char* kLessonsKey = "TutoProgress";
constexpr int kLessonsBehind = 1000;

std::string AddressIn(const Value& a_settings)
{
    return a_settings.IsNull() ? "" : ParseSettings(WriteJson(a_settings)).prod.api;
}

// Beside the including script or in a folder above it; empty if there is none.
fs::path FindFragment(const std::string& a_name, const fs::path& a_includer)
{
    // For the name "login" included from a/b/x.steps, this tries a/b/login.steps,
    // a/b/steps/login.steps, a/login.steps, a/steps/login.steps and so on up to the root, so the
    // nearest fragment wins.
    for (fs::path folder = fs::absolute(a_includer).parent_path();; folder = folder.parent_path()) {
        for (const fs::path& file : {folder / (a_name + ".steps"), folder / "steps" / (a_name + ".steps")}) {
            if (fs::exists(file))
                return fs::proximate(file);
        }
        if (folder == folder.root_path())
            return {};
    }
}

// A list of a journey's variables: its items are joined by commas.
std::vector<std::string> SplitList(const std::string& a_list)
{
    std::vector<std::string> items;
    for (size_t start = 0; start < a_list.size();) {
        // The minimum turns "not found" into the end of the text. Empty items are dropped: "a,,b,"
        // gives a and b.
        const size_t comma = std::min(a_list.find(',', start), a_list.size());
        if (comma > start)
            items.push_back(a_list.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

} // namespace

// Members are initialised in the order of their declaration, so m_options and m_temporary must
// stay declared before m_server, which needs both. The initialisers read m_options because
// a_options has been moved from.
Journey::Journey(JourneyOptions a_options)
    : m_options(std::move(a_options)),
      m_server(AddressIn(m_options.settings),
               (m_options.dataFolder.empty() ? m_temporary.Path() : m_options.dataFolder) / "server"),
      m_terms{.timeout = m_options.timeout}
{}

void Journey::Run(std::istream& a_script, const fs::path& a_file)
{
    RunScript(a_script, a_file);
    // Quitting can fail too, on what went wrong after a client's last request; no line is to blame
    // then, so the message names the end of the script.
    try {
        for (auto& [name, client] : m_clients)
            QuitClient(client);
    } catch (const StepFailure& failure) {
        throw StepFailure(fmt::format("{}: at its end\n  {}", a_file.string(), failure.what()));
    }
}

void Journey::RunScript(std::istream& a_script, const fs::path& a_file)
{
    m_openScripts.push_back(a_file);
    int number = 0;
    for (std::string line; std::getline(a_script, line);) {
        ++number;
        try {
            // Variables are filled in just before a line runs, so a line sees what the lines
            // before it have set.
            if (Words words = Words::Split(line, m_variables); !words.IsEmpty())
                RunLine(words);
        } catch (const std::exception& error) {
            // A failure within a fragment passes through here once for the fragment's line and
            // again for the line that included it, so the message leads from the outermost script
            // to the innermost.
            throw StepFailure(fmt::format("{}:{}: {}\n  {}", a_file.string(), number, line, error.what()));
        }
    }
    m_openScripts.pop_back();
}

void Journey::RunLine(Words& a_words)
{
    static const std::map<std::string, void (Journey::*)(Words&)> kCommands{
        {"include", &Journey::Include},     {"repeat", &Journey::Repeat},   {"set", &Journey::Set},
        {"read", &Journey::Read},           {"print", &Journey::Print},     {"timeout", &Journey::Timeout},
        {"allow", &Journey::Allow},         {"server", &Journey::Server},   {"check", &Journey::Check},
        {"client", &Journey::SelectClient}, {"device", &Journey::Device},   {"setting", &Journey::Setting},
        {"pref", &Journey::Preference},     {"scene", &Journey::Scene},     {"start", &Journey::Start},
        {"quit", &Journey::Quit},           {"restart", &Journey::Restart}, {"kill", &Journey::Kill},
        {"disk", &Journey::Disk},           {"relay", &Journey::Relay},     {"seed", &Journey::Seed},
        {"random", &Journey::Random},       {"damage", &Journey::Damage},   {"each", &Journey::Each},
    };
    for (const auto& [name, command] : kCommands) {
        if (a_words.TakeIf(name)) {
            (this->*command)(a_words);
            // A command takes only the words it knows; this check is for words left over.
            return a_words.ExpectEnd();
        }
    }
    AskClient(a_words);
}

void Journey::Include(Words& a_words)
{
    // The first script counts as open as well, so sixteen fragments may be nested and the
    // seventeenth fails.
    if (m_openScripts.size() > kMaxIncludeDepth)
        throw StepFailure("the scripts include each other in a circle");
    const std::string name = a_words.Take("the fragment's name");
    fs::path file = FindFragment(name, m_openScripts.back());
    // "include NAME if any" and "include NAME or OTHER": for a fragment that only some turns of a loop have.
    const std::vector<std::string> rest = a_words.Rest();
    const bool isOptional = rest.size() >= 2 && rest[0] == "if" && rest[1] == "any";
    const bool hasOther = rest.size() >= 2 && rest[0] == "or";
    if (isOptional || hasOther) {
        // Takes the two words of the "if any" or "or OTHER" part, so that only name=value words
        // remain for the loop below.
        a_words.Take("");
        const std::string other = a_words.Take("");
        if (file.empty() && hasOther)
            file = FindFragment(other, m_openScripts.back());
    }
    if (file.empty()) {
        if (isOptional)
            return;
        throw StepFailure("there is no " + name + ".steps");
    }
    while (!a_words.IsEmpty()) {
        const std::string word = a_words.Take("");
        const size_t equals = word.find('=');
        if (equals == word.npos)
            throw StepFailure("'" + word + "' is not name=value");
        // Splits at the first equals sign: "a=b=c" sets a to "b=c". The variables are the
        // journey's own, with no scope for the fragment.
        m_variables[word.substr(0, equals)] = word.substr(equals + 1);
    }
    std::ifstream script(file);
    RunScript(script, file);
}

void Journey::Repeat(Words& a_words)
{
    const double times = a_words.TakeNumber("the times");
    const Words command(a_words.TakeRest());
    // RunLine uses up its words, so each turn gets a fresh copy. Variables in the command were
    // filled in once, before the first turn. A fraction rounds up: 2.5 gives three turns; zero or
    // less gives none.
    for (int turn = 0; turn < times; ++turn) {
        Words words = command;
        RunLine(words);
    }
}

void Journey::Each(Words& a_words)
{
    const std::string name = a_words.Take("the variable's name");
    if (!a_words.TakeIf("in"))
        throw StepFailure("the line lacks 'in'");
    const std::vector<std::string> items = SplitList(a_words.Take("the list, joined by commas"));
    const std::vector<std::string> skipped =
        a_words.TakeIf("except") ? SplitList(a_words.Take("the list, joined by commas")) : std::vector<std::string>{};
    const Words command(a_words.TakeRest());
    for (const std::string& item : items) {
        if (std::ranges::find(skipped, item) != skipped.end())
            continue;
        // Skipped items never reach the variable, and after the loop it keeps the last item that
        // ran.
        m_variables[name] = item;
        // The line's own variables were replaced as it was read; those of a fragment that it includes are not yet.
        Words words = command;
        RunLine(words);
    }
}

void Journey::Set(Words& a_words)
{
    std::string& variable = m_variables[a_words.Take("the variable's name")];
    // A single word is stored as it stands, number or not; two or more are worked out as a sum
    // from left to right, so "5 - 2 + 1" gives 3, then 4. The signs must be words of their own.
    if (a_words.Rest().size() < 2) {
        variable = a_words.Take("the value");
        return;
    }
    double sum = a_words.TakeNumber("the first term");
    while (!a_words.IsEmpty()) {
        const bool subtracts = a_words.TakeIf("-");
        if (!subtracts && !a_words.TakeIf("+"))
            throw StepFailure("terms are joined by + or -");
        sum += (subtracts ? -1 : 1) * a_words.TakeNumber("a term");
    }
    variable = fmt::to_string(sum);
}

void Journey::Read(Words& a_words)
{
    const std::string name = a_words.Take("the variable's name");
    if (a_words.TakeIf("server")) {
        m_variables[name] = m_server.Read(a_words);
        return;
    }
    std::vector<std::string> words = a_words.TakeRest();
    // RunLine has taken "read" off the line, but the client needs it as the first word of its
    // request.
    words.insert(words.begin(), "read");
    Words request(std::move(words));
    m_variables[name] = AskClient(request);
}

void Journey::Print(Words& a_words)
{
    fmt::print("{}\n", fmt::join(a_words.TakeRest(), " "));
}

void Journey::Timeout(Words& a_words)
{
    // Holds from here on, for requests to clients and for the server's checks alike.
    m_terms.timeout = a_words.TakeNumber("the seconds");
}

void Journey::Allow(Words& a_words)
{
    // Allowances add up and go with every later request; no command takes one back.
    m_terms.allowed.push_back(a_words.Take("a part of the complaint"));
}

void Journey::Server(Words& a_words)
{
    m_server.Command(a_words);
}

void Journey::Check(Words& a_words)
{
    m_server.Check(a_words, m_terms.timeout);
}

void Journey::Relay(Words& a_words)
{
    if (a_words.TakeIf("stop")) {
        // Stopping without a relay is no error; there are just no figures to print.
        if (m_relay) {
            const relay::RelayFigures figures = m_relay->Figures();
            fmt::print("relay: {} datagrams forwarded, {} dropped, {} doubled\n", figures.forwarded, figures.dropped,
                       figures.duplicated);
        }
        m_relay.reset();
        return;
    }

    relay::RelaySettings settings{.seed = static_cast<uint32_t>(m_seed)};
    Value account;
    while (!a_words.IsEmpty()) {
        const std::string word = a_words.Take("");
        const size_t equals = word.find('=');
        const std::string key = word.substr(0, equals);
        const std::optional<double> number = equals == word.npos ? std::nullopt : ParseNumber(word.substr(equals + 1));
        // The account is tested first because its value need not be a number; each of the other
        // keys needs one.
        if (key == "account" && equals != word.npos)
            account = FromText(word.substr(equals + 1));
        else if (!number)
            throw StepFailure("'" + word + "' is not key=number");
        else if (key == "delay")
            settings.delay = *number;
        else if (key == "jitter")
            settings.jitter = *number;
        else if (key == "loss")
            settings.loss = *number;
        else if (key == "duplicate")
            settings.duplicate = *number;
        else if (key == "for")
            settings.lifetime = *number;
        else
            throw StepFailure("a relay has no '" + key + "'");
    }

    // A new client goes on to the game server of the account's newest match.
    Value arguments = Value::MakeObject();
    if (!account.IsNull())
        arguments.Set("account", account);
    m_relay.reset();
    // The function holds copies of the address and the arguments, so it reads nothing of the
    // journey when the relay calls it. A failed call, or an answer without a numeric port, gives
    // no port instead of an exception.
    m_relay.emplace(settings, [address = m_server.Address(), arguments]() -> std::optional<uint16_t> {
        try {
            const Value port = harness::Control(address, "game.state", arguments)["port"];
            return port.IsNumber() ? std::optional<uint16_t>(static_cast<uint16_t>(port.AsInteger())) : std::nullopt;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    });
    // Later lines can reach the relay's port through the variable "relay".
    m_variables["relay"] = std::to_string(m_relay->Port());
}

void Journey::Seed(Words& a_words)
{
    // Starts the draws of "random" afresh, so the same seed gives the same values again. A relay
    // made later takes its seed from here as well, cut to 32 bits.
    m_seed = static_cast<uint64_t>(a_words.TakeNumber("the seed"));
    m_random.seed(m_seed);
}

void Journey::Random(Words& a_words)
{
    const std::string name = a_words.Take("the variable's name");
    const double low = a_words.TakeNumber("the lowest value");
    const double high = a_words.TakeNumber("the highest value");
    // The lowest value must not exceed the highest. The draw itself stays below the highest, but
    // rounding to three decimals can reach it: between 0 and 1, 0.9996 becomes "1.000".
    const double value = std::uniform_real_distribution<double>(low, high)(m_random);
    m_variables[name] = fmt::format("{:.3f}", value);
    // The seed and the draws are enough to play a failure again.
    fmt::print("{} = {} (seed {})\n", name, m_variables[name], m_seed);
}

void Journey::SelectClient(Words& a_words)
{
    // Only changes the name; the client's entry is made when a later line first needs it.
    m_present = a_words.Take("the client's name");
}

Journey::Client& Journey::ClientNamed(const std::string& a_name)
{
    const auto [entry, isNew] = m_clients.try_emplace(a_name);
    if (isNew) {
        // The first client has the data folder itself, as the game would.
        const fs::path folder = m_options.dataFolder.empty() ? m_temporary.Path() : m_options.dataFolder;
        // The new entry is already counted here, so a size of 1 means the first client. A later
        // one named "b" gets the subfolder client-b.
        entry->second.setup = {.name = a_name,
                               .dataFolder = m_clients.size() == 1 ? folder : folder / ("client-" + a_name),
                               .shotsFolder = m_options.shotsFolder,
                               .width = m_options.size.x,
                               .height = m_options.size.y,
                               .settings = m_options.settings};
    }
    return entry->second;
}

ClientSetup& Journey::SetupToChange()
{
    // The setup is sent to a client only once, at its start, so a change made while it runs could
    // not reach it.
    Client& client = ClientNamed(m_present);
    if (client.process)
        throw StepFailure("the client is running; this goes before its start, or after 'quit'");
    return client.setup;
}

void Journey::Device(Words& a_words)
{
    SetupToChange().deviceLanguage = a_words.Take("the device's language");
}

void Journey::Setting(Words& a_words)
{
    const std::string key = a_words.Take("the setting's key");
    Value& settings = SetupToChange().settings;
    settings.Set(key, FromText(a_words.Take("the value")));
    // The result is dropped: parsing here lets a setting that cannot be read fail at its own line
    // rather than at the client's start.
    ParseSettings(WriteJson(settings));
}

void Journey::Preference(Words& a_words)
{
    const std::string key = a_words.Take("the preference's key");
    const std::string value = a_words.Take("the value");
    // Text that reads as a number is stored as a typed value, and anything else as a string.
    SetupToChange().preferences.Set(key, ParseNumber(value) ? FromText(value) : Value(value));
}

void Journey::Disk(Words& a_words)
{
    const std::string state = a_words.Take("full, readonly or sound");
    if (state != "full" && state != "readonly" && state != "sound")
        throw StepFailure("a disk is full, readonly or sound");
    // The setup knows a sound disk as an empty string, so "sound" also undoes an earlier "full" or
    // "readonly".
    SetupToChange().disk = state == "sound" ? "" : state;
}

void Journey::Damage(Words& a_words)
{
    const fs::path target = fs::path(SetupToChange().dataFolder) / a_words.Take("a file or folder of the data folder");
    if (!fs::exists(target))
        throw StepFailure(target.string() + " does not exist");
    // The paths are collected before anything is written, because the writes may change the very
    // folders being walked.
    std::vector<fs::path> files{target};
    if (fs::is_directory(target))
        files.assign(fs::recursive_directory_iterator(target), fs::recursive_directory_iterator());
    for (const fs::path& file : files) {
        if (!fs::is_regular_file(file))
            continue;
        // Cut short, with something that no writer of the game would leave.
        std::string bytes = ReadFile(file);
        // A file of 100 bytes keeps its first 50 and gains the 11 bytes below, which makes 61; an
        // empty file ends up with those 11 alone.
        bytes.resize(bytes.size() / 2);
        WriteFileAtomically(file, bytes + "\x01\x7f{\"damaged");
    }
}

void Journey::Scene(Words& a_words)
{
    SetupToChange().scene = a_words.Take("the template's name");
}

void Journey::Start(Words&)
{
    Running();
}

void Journey::Quit(Words&)
{
    QuitClient(ClientNamed(m_present));
}

void Journey::Restart(Words& a_words)
{
    // Quitting does nothing for a client that is not running, so "restart" then simply starts it.
    Quit(a_words);
    Running();
}

void Journey::Kill(Words& a_words)
{
    const double seconds = a_words.IsEmpty() ? 0 : a_words.TakeNumber("the seconds");
    Client& client = ClientNamed(m_present);
    if (!client.process)
        throw StepFailure("the client is not running");
    // It plays on meanwhile, in real time, as it does between any two lines.
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // Destroying the ClientProcess sends SIGKILL and waits, so the client gets no chance to shut
    // down, and it is gone before the next line runs.
    client.process.reset();
}

ClientProcess& Journey::Running()
{
    Client& client = ClientNamed(m_present);
    if (client.process)
        return *client.process;

    Value& settings = client.setup.settings;
    // Only a client that plays the game, in a journey without settings of its own, is pointed at
    // the journey's server; a scene gets no such defaults.
    if (m_options.settings.IsNull() && client.setup.scene.empty()) {
        const Value hosts = Value::MakeObject({{"api", m_server.Address()}, {"content", m_server.Address()}});
        for (const auto& [key, value] :
             Value::Members{{"prod", hosts}, {"preprod", hosts}, {"deviceServices", "sandbox"}}) {
            // What a "setting" line has put under a key wins over the default.
            if (!settings.Has(key))
                settings.Set(key, value);
        }
    }
    // A player meets the tutorial's lessons only where a journey asks for them, with `pref TutoProgress 0`.
    if (!std::exchange(client.hasStarted, true) && client.setup.scene.empty() &&
        !client.setup.preferences.Has(kLessonsKey)) {
        // The condition exchanges hasStarted first, so the flag is set on the first start even
        // when a scene or a "pref" line rules the value out. Later starts therefore leave the
        // stored progress alone.
        if (client.setup.preferences.IsNull())
            client.setup.preferences = Value::MakeObject();
        client.setup.preferences.Set(kLessonsKey, kLessonsBehind);
    }
    client.process = std::make_unique<ClientProcess>(client.setup);
    client.setup.preferences = {}; // a restart finds what the game has made of them
    return *client.process;
}

void Journey::QuitClient(Client& a_client)
{
    // Moving the process out first leaves the client marked as stopped even if Quit throws, and
    // the local pointer then kills whatever is still running.
    if (const std::unique_ptr<ClientProcess> process = std::move(a_client.process))
        process->Quit(m_terms);
}

std::string Journey::AskClient(Words& a_words)
{
    // A copy, so that the words of this request do not stay in the terms shared by all of them.
    Request request = m_terms;
    request.words = a_words.TakeRest();
    // Starts the client if need be, so a script can do without "start".
    return Running().Ask(request);
}

} // namespace cb::drive
