/*
 * Turns a line of words into a request to the server's control interface, and the answer back into
 * text. Command sends a request or starts and stops the process, Read asks one question, and Check
 * repeats a question until a comparison holds or the time runs out. Requests take their arguments
 * from TakeArguments, and Question walks the answer with Descend. The address is shared state:
 * while it is empty, the first use starts a server and remembers where it listens.
 */
#include "tools/drive/ServerControl.h"

#include "engine/base/Clock.h"
#include "tools/drive/script/Comparison.h"

namespace cb::drive {

namespace {

constexpr std::chrono::milliseconds kCheckInterval(40);

std::vector<std::string> SplitPath(const std::string& a_path)
{
    std::vector<std::string> keys;
    std::istringstream stream(a_path);
    for (std::string key; std::getline(stream, key, '.');) {
        // Empty keys are dropped, so "a..b" gives the same keys as "a.b", and an empty path gives
        // none, which leaves the whole answer.
        if (!key.empty())
            keys.push_back(key);
    }
    return keys;
}

// "a.b=1" sets a member of a member.
Value TakeArguments(Words& a_words)
{
    Value arguments = Value::MakeObject();
    while (!a_words.IsEmpty()) {
        const std::string word = a_words.Take("");
        const size_t equals = word.find('=');
        if (equals == word.npos || equals == 0)
            throw StepFailure("'" + word + "' is not key=value");
        // Walks down from the root object and adds members on the way. After "a.b=1", the word
        // "a.c=2" finds the existing "a" and adds to it, giving {a: {b: 1, c: 2}}.
        Value* target = &arguments;
        for (const std::string& key : SplitPath(word.substr(0, equals)))
            target = target->Has(key) ? target->Find(key) : &target->Set(key, {});
        *target = FromText(word.substr(equals + 1));
    }
    return arguments;
}

// In a list, a key is an index, "name=value" for the first item with that member, or "length". Null when absent.
Value Descend(const Value& a_value, const std::string& a_key)
{
    if (!a_value.IsArray())
        return a_key == "length" && a_value.IsObject() ? Value(a_value.AsObject().size()) : a_value[a_key];

    const Value::Items& items = a_value.AsArray();
    if (a_key == "length")
        return items.size();
    const size_t equals = a_key.find('=');
    // With the key "name=Bob", the first item whose "name" reads as "Bob" is returned; with "2",
    // the third item.
    for (size_t index = 0; index < items.size(); ++index) {
        if (equals == a_key.npos ? a_key == std::to_string(index)
                                 : ToText(items[index][a_key.substr(0, equals)]) == a_key.substr(equals + 1))
            return items[index];
    }
    return {};
}

struct Question {
    // Leaves what follows the path in a_words.
    explicit Question(Words& a_words)
    {
        // The split has to come first, because TakeArguments consumes words until none are left
        // and would refuse the arrow as not being key=value.
        std::optional<Words> after = a_words.SplitAt("->");
        if (!after)
            throw StepFailure("the line lacks '->'");
        command = a_words.Take("the server's command");
        arguments = TakeArguments(a_words);
        path = after->Take("a path into the answer");
        a_words = std::move(*after);
    }

    std::string Ask(const std::string& a_address) const
    {
        Value answer = harness::Control(a_address, command, arguments);
        for (const std::string& key : SplitPath(path))
            answer = Descend(answer, key);
        return ToText(answer);
    }

    std::string command;
    Value arguments;
    std::string path;
};

} // namespace

const std::string& ServerControl::Address()
{
    if (m_address.empty())
        m_address = m_process.emplace(m_dataFolder).Address();
    return m_address;
}

harness::ServerProcess& ServerControl::OwnServer()
{
    // Called for its effect: it starts the driver's own server if no address is known yet. If
    // m_process is still empty afterwards, the address came from outside.
    Address();
    if (!m_process)
        throw StepFailure("the server of --config is not the driver's to stop or start");
    return *m_process;
}

void ServerControl::Command(Words& a_words)
{
    const std::string command = a_words.Take("the server's command");
    if (command == "stop")
        OwnServer().Stop();
    else if (command == "kill")
        OwnServer().Kill();
    else if (command == "start")
        OwnServer().Start();
    else
        harness::Control(Address(), command, TakeArguments(a_words));
}

void ServerControl::Check(Words& a_words, double a_timeout)
{
    // The whole line is parsed before Address() may start a server, so a malformed line fails
    // without that cost.
    const Question question(a_words);
    const Comparison comparison(a_words);
    a_words.ExpectEnd();

    const std::string& address = Address();
    for (const SystemClock clock;; std::this_thread::sleep_for(kCheckInterval)) {
        std::string obstacle;
        try {
            const std::string actual = question.Ask(address);
            if (comparison.HoldsFor(actual))
                return;
            obstacle = fmt::format("{} is {:.600}", question.path, actual);
        } catch (const std::runtime_error& refusal) {
            // What is asked about, such as the account, may not exist yet.
            obstacle = refusal.what();
        }
        // Tested after the attempt, so the question is asked at least once, even with a timeout of
        // zero.
        if (clock.RealSeconds() > a_timeout)
            throw StepFailure(fmt::format("{}, after {} s", obstacle, a_timeout));
    }
}

std::string ServerControl::Read(Words& a_words)
{
    return Question(a_words).Ask(Address());
}

} // namespace cb::drive
