/*
 * Hashes content with libsodium's generic hash, without a key and with 16 bytes of output, and
 * converts such hashes to and from hexadecimal text.
 */
#include "engine/assets/ContentHash.h"

#include <sodium.h>

#include <stdexcept>

namespace cb {

ContentHash ContentHash::Of(std::string_view a_content)
{
    // Bundles are hashed before the game initialises the library, which is what picks the fast implementation.
    static const bool ready = sodium_init() >= 0;
    // sodium_init gives a negative number only on failure, and 1 when the library was already
    // initialised, so calling it again elsewhere is harmless.
    if (!ready)
        throw std::runtime_error("the hashing library cannot start");

    ContentHash hash;
    crypto_generichash(hash.bytes.data(), hash.bytes.size(), reinterpret_cast<const unsigned char*>(a_content.data()),
                       a_content.size(), nullptr, 0);
    return hash;
}

std::optional<ContentHash> ContentHash::Parse(std::string_view a_hex)
{
    ContentHash hash;
    // The length is checked separately because sodium_hex2bin accepts fewer digits than the buffer
    // has room for.
    if (a_hex.size() != hash.bytes.size() * 2 || sodium_hex2bin(hash.bytes.data(), hash.bytes.size(), a_hex.data(),
                                                                a_hex.size(), nullptr, nullptr, nullptr) != 0)
        return std::nullopt;
    return hash;
}

std::string ContentHash::ToHex() const
{
    // Two digits a byte and the terminating zero: 16 * 2 + 1 = 33.
    std::array<char, sizeof bytes * 2 + 1> hex;
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

} // namespace cb
