// The tokens that the REST API hands out: the game token, as base64 text or, after an odd first byte, as the bytes
// that the text stands for; and the API's own token. A game token that reads back must write out to the same token.
#include "gamelink/GameToken.h"
#include "online/rest/ApiToken.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>
#include <sodium.h>

namespace cb {
namespace {

std::string Base64(std::span<const uint8_t> a_bytes)
{
    std::string text(sodium_base64_ENCODED_LEN(a_bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), a_bytes.data(), a_bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();
    return text;
}

bool operator==(const GameToken& a_left, const GameToken& a_right)
{
    return a_left.protocolId == a_right.protocolId && a_left.versionInfo == a_right.versionInfo &&
           a_left.creationTimestamp == a_right.creationTimestamp &&
           a_left.expirationTimestamp == a_right.expirationTimestamp && a_left.nonce == a_right.nonce &&
           a_left.ipVersion == a_right.ipVersion && a_left.serverAdress == a_right.serverAdress &&
           a_left.serverPort == a_right.serverPort && a_left.ctsKey == a_right.ctsKey &&
           a_left.stcKey == a_right.stcKey && a_left.ptData == a_right.ptData;
}

} // namespace
} // namespace cb

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size)
{
    using namespace cb;
    FuzzInput input(a_data, a_size);
    const bool isBinary = input.Byte() % 2 != 0;
    const std::span<const uint8_t> rest = input.Rest();
    const std::string text = isBinary ? Base64(rest) : std::string(FuzzInput::Text(rest));

    if (const std::optional<GameToken> token = GameToken::Parse(text)) {
        const std::optional<GameToken> again = GameToken::Parse(token->ToText());
        if (!again || !(*again == *token))
            std::abort();
    }
    if (const std::optional<ApiToken> token = ApiToken::Parse(text))
        token->IsValid();
    return 0;
}
