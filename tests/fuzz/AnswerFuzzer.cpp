// Answers of the REST API, handed to the api manager as the HTTP client hands them, and so to each operation's
// callback. The input is the operation, the status, the path and fields of the request ("a/b?key=value&key=value"), the
// headers ("name: value" lines), the texts each after its two-byte length, and last the body.
#include "engine/net/HttpMessage.h"
#include "online/ApiManager.h"
#include "online/rest/ApiAnswer.h"
#include "online/rest/RequestTable.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/FuzzedGame.h"

#include <array>
#include <ranges>

namespace cb {
namespace {

// 0 for a request that got no answer at all.
constexpr std::array kStatuses{0, 200, 201, 204, 400, 401, 403, 404, 409, 429, 500, 503};

std::vector<const RequestDefinition*> Operations()
{
    std::vector<const RequestDefinition*> operations;
    for (int kind = 0; kind < 256; ++kind) {
        if (const RequestDefinition* definition = GetRequestDefinition(static_cast<EApiRequest>(kind)))
            operations.push_back(definition);
    }
    return operations;
}

std::vector<std::string> Split(std::string_view a_text, char a_separator)
{
    std::vector<std::string> parts;
    for (const auto part : std::views::split(a_text, a_separator))
        parts.emplace_back(part.begin(), part.end());
    return parts;
}

// Everything before the first separator, and everything after it.
std::pair<std::string, std::string> Cut(std::string_view a_text, char a_separator)
{
    const size_t at = a_text.find(a_separator);
    if (at == std::string_view::npos)
        return {std::string(a_text), {}};
    return {std::string(a_text.substr(0, at)), std::string(a_text.substr(at + 1))};
}

} // namespace
} // namespace cb

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size)
{
    using namespace cb;
    FuzzedGame& game = FuzzedGame::Get();
    static const std::vector<const RequestDefinition*> operations = Operations();

    FuzzInput input(a_data, a_size);
    const RequestDefinition& operation = *operations[input.Byte() % operations.size()];
    const int status = kStatuses[input.Byte() % kStatuses.size()];

    const auto [path, query] = Cut(FuzzInput::Text(input.Sized()), '?');
    ApiPath parameters = path.empty() ? ApiPath{kMe} : Split(path, '/');
    ApiFields fields;
    if (!query.empty()) {
        for (const std::string& field : Split(query, '&')) {
            auto [key, value] = Cut(field, '=');
            fields.push_back({std::move(key), std::move(value)});
        }
    }

    HttpResponse response{.status = status};
    for (const std::string& line : Split(FuzzInput::Text(input.Sized()), '\n')) {
        auto [name, value] = Cut(line, ':');
        response.headers.emplace_back(std::move(name), std::string(value.starts_with(' ') ? value.substr(1) : value));
    }
    response.body = FuzzInput::Text(input.Rest());

    const std::string token = Api().apiToken ? Api().apiToken->fullTokenData : std::string();
    Guarded("fuzzed answer", [&] {
        Api().Conclude(operation, std::move(parameters), std::move(fields), status ? &response : nullptr, token);
    });
    game.Step(2);
    game.EndInput();
    return 0;
}
