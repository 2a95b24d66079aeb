/*
 * Makes random ids and codes, hashes text, and signs with one key read from a file. A password is
 * the signature of a phrase with the guid in it; a token carries its claims in front of their
 * signature, so both are checked by computing the signature again. libsodium wants sodium_init
 * before its other calls, and the constructor makes that call.
 */
#include "tools/server/books/Secrets.h"

#include "engine/base/Json.h"
#include "engine/storage/Files.h"

#include <sodium.h>

namespace cb::server {

namespace {

// The form JSON Web Tokens use. Its alphabet has no dot, so dots can separate a token's parts.
constexpr int kBase64Url = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
using Bytes = std::vector<unsigned char>;

Bytes BytesOf(std::string_view a_text)
{
    return {a_text.begin(), a_text.end()};
}

std::string Encode(const Bytes& a_bytes)
{
    std::string text(sodium_base64_encoded_len(a_bytes.size(), kBase64Url), '\0');
    // The buffer has room for a closing zero; building the result from the returned pointer drops
    // it.
    return sodium_bin2base64(text.data(), text.size(), a_bytes.data(), a_bytes.size(), kBase64Url);
}

std::string Decode(std::string_view a_text)
{
    // Decoded bytes never outnumber the letters, and the extra one keeps the buffer from being
    // empty.
    Bytes bytes(a_text.size() + 1);
    size_t size = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), a_text.data(), a_text.size(), nullptr, &size, nullptr,
                          kBase64Url) != 0)
        return {};
    return {bytes.data(), bytes.data() + size};
}

bool AreEqualInConstantTime(std::string_view a_left, std::string_view a_right)
{
    // Where the texts differ does not show in the time taken; only the length is compared openly.
    return a_left.size() == a_right.size() && sodium_memcmp(a_left.data(), a_right.data(), a_left.size()) == 0;
}

std::string RandomText(std::string_view a_alphabet, size_t a_length)
{
    std::string text(a_length, ' ');
    for (char& letter : text)
        letter = a_alphabet[randombytes_uniform(static_cast<uint32_t>(a_alphabet.size()))];
    return text;
}

} // namespace

std::string NewGuid()
{
    const auto digits = [](size_t a_count) { return RandomText("0123456789abcdef", a_count); };
    // The fixed 4 and a mark a version 4 UUID; the other 30 digits are random.
    return fmt::format("{}-{}-4{}-a{}-{}", digits(8), digits(4), digits(3), digits(3), digits(12));
}

std::string NewCode(size_t a_length)
{
    return RandomText("ABCDEFGHJKMNPQRSTUVWXYZ23456789", a_length);
}

std::string HashOf(std::string_view a_text)
{
    const Bytes text = BytesOf(a_text);
    // 16 bytes, thus 32 hex digits.
    Bytes hash(crypto_generichash_BYTES_MIN);
    crypto_generichash(hash.data(), hash.size(), text.data(), text.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

Secrets::Secrets(const std::filesystem::path& a_keyFile)
{
    // Only a negative result is a failure; 1 means it was started before.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    // An existing file is never replaced, even when its size is wrong, because a new key would
    // change every password. A fresh key is read back below like an old one.
    if (!std::filesystem::exists(a_keyFile)) {
        std::string fresh(m_key.size(), '\0');
        randombytes_buf(fresh.data(), fresh.size());
        WriteFileAtomically(a_keyFile, fresh);
    }

    const std::string key = ReadFile(a_keyFile);
    if (key.size() != m_key.size())
        throw std::runtime_error(a_keyFile.string() + " does not hold a key");
    std::ranges::copy(key, m_key.begin());
}

std::string Secrets::PasswordOf(const std::string& a_guid) const
{
    // The phrase has spaces, which a token's content never has, so a password cannot pass for a
    // token's signature.
    return Sign("password of " + a_guid);
}

bool Secrets::IsPasswordOf(const std::string& a_guid, const std::string& a_password) const
{
    return AreEqualInConstantTime(PasswordOf(a_guid), a_password);
}

// Tokens live by the machine's clock, so that moving the server's own logs nobody out.
std::string Secrets::IssueToken(const std::string& a_guid, std::string_view a_audience, int64_t a_lifetimeSeconds) const
{
    const int64_t now = std::time(nullptr);
    const Value claims = Value::MakeObject({{"iss", "cardbattle-server"},
                                            {"sub", a_guid},
                                            {"aud", a_audience},
                                            {"iat", now},
                                            {"nbf", now},
                                            {"exp", now + a_lifetimeSeconds},
                                            {"gen", m_generation}});
    const std::string content =
        Encode(BytesOf(R"({"alg":"HS256","typ":"JWT"})")) + "." + Encode(BytesOf(WriteJson(claims)));
    return content + "." + Sign(content);
}

std::optional<std::string> Secrets::CheckToken(std::string_view a_token, std::string_view a_audience) const
{
    const size_t lastDot = a_token.rfind('.');
    const std::string_view content = a_token.substr(0, lastDot);
    // The signature covers all before the last dot and is checked before any claim is parsed. The
    // header is not consulted: the algorithm is the one in Sign.
    if (lastDot == std::string_view::npos || !AreEqualInConstantTime(Sign(content), a_token.substr(lastDot + 1)))
        return std::nullopt;

    const Value claims = TryParseJson(Decode(content.substr(content.find('.') + 1))).value_or(Value());
    // A token issued at 1000 for 60 seconds still passes at 1060 and fails at 1061. One of
    // generation 0 fails once RevokeTokens has raised it to 1.
    if (claims["aud"] != Value(a_audience) || claims["exp"].AsInteger() < std::time(nullptr) ||
        claims["gen"].AsInteger() < m_generation)
        return std::nullopt;
    return claims["sub"].AsString();
}

std::string Secrets::Sign(std::string_view a_text) const
{
    const Bytes text = BytesOf(a_text);
    // 32 bytes, which Encode turns into 43 letters.
    Bytes signature(crypto_auth_hmacsha256_BYTES);
    crypto_auth_hmacsha256(signature.data(), text.data(), text.size(), m_key.data());
    return Encode(signature);
}

} // namespace cb::server
