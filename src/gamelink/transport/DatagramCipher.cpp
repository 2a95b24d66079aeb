/*
 * Encrypts and decrypts datagrams with libsodium's ChaCha20-Poly1305. A datagram is the sequence
 * number in clear, then the ciphertext ending in its MAC. Both directions build the nonce from
 * that sequence, write to the caller's buffer and return the part they used. A size that does not
 * fit gives nothing and leaves the failure report untouched; a failed library call fills it.
 */
#include "gamelink/transport/DatagramCipher.h"

#include "gamelink/protocol/Wire.h"

#include <sodium.h>

namespace cb {
namespace {

auto NonceOf(std::span<const uint8_t> a_datagram)
{
    std::array<uint8_t, crypto_aead_chacha20poly1305_ietf_NPUBBYTES> nonce{};
    // The sequence fills the last eight of twelve bytes and the rest stay zero: sequence 1 gives
    // eleven zeros, then 01.
    std::ranges::copy(a_datagram.first<kSequenceSize>(), nonce.end() - kSequenceSize);
    return nonce;
}

// Fills the report, when there is one, and says whether the library did what was asked.
bool Succeeded(int a_code, unsigned long long a_length, size_t a_expected, CipherFailure* a_failure)
{
    if (a_code == 0 && a_length == a_expected)
        return true;
    if (a_failure)
        *a_failure = {a_code, a_length, a_expected};
    return false;
}

} // namespace

DatagramResult EncryptDatagram(std::span<const uint8_t> a_plain, uint64_t a_sequence, const DatagramKey& a_key,
                               std::span<uint8_t> a_output, CipherFailure* a_failure)
{
    const size_t size = a_plain.size() + kEncryptionOverhead;
    if (a_output.size() < size)
        return std::nullopt;

    // Must come before the encryption, which takes its nonce from these bytes of a_output. The
    // caller must never repeat a sequence under one key, as a repeated nonce breaks this cipher.
    std::ranges::copy(std::bit_cast<std::array<uint8_t, kSequenceSize>>(GetGoodEndian(a_sequence)), a_output.begin());
    unsigned long long cipherLength = 0;
    const int code = crypto_aead_chacha20poly1305_ietf_encrypt(&a_output[kSequenceSize], &cipherLength, a_plain.data(),
                                                               a_plain.size(), nullptr, 0, nullptr,
                                                               NonceOf(a_output).data(), a_key.data());
    if (!Succeeded(code, cipherLength, a_plain.size() + kPoly1305MacSize, a_failure))
        return std::nullopt;
    return a_output.first(size);
}

DatagramResult DecryptDatagram(std::span<const uint8_t> a_datagram, const DatagramKey& a_key,
                               std::span<uint8_t> a_output, CipherFailure* a_failure)
{
    // The first test keeps the unsigned subtraction in the second from wrapping.
    if (a_datagram.size() < kEncryptionOverhead || a_output.size() < a_datagram.size() - kEncryptionOverhead)
        return std::nullopt;

    const auto cipher = a_datagram.subspan(kSequenceSize);
    unsigned long long decryptedLength = 0;
    // The sequence is not passed as associated data, but changing it changes the nonce, so the MAC
    // check fails.
    const int code =
        crypto_aead_chacha20poly1305_ietf_decrypt(a_output.data(), &decryptedLength, nullptr, cipher.data(),
                                                  cipher.size(), nullptr, 0, NonceOf(a_datagram).data(), a_key.data());
    if (!Succeeded(code, decryptedLength, a_datagram.size() - kEncryptionOverhead, a_failure))
        return std::nullopt;
    return a_output.first(a_datagram.size() - kEncryptionOverhead);
}

} // namespace cb
