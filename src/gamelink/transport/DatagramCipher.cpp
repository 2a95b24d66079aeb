#include "gamelink/transport/DatagramCipher.h"

#include "gamelink/protocol/Wire.h"

#include <sodium.h>

namespace cb {
namespace {

auto NonceOf(std::span<const uint8_t> a_datagram)
{
    std::array<uint8_t, crypto_aead_chacha20poly1305_ietf_NPUBBYTES> nonce{};
    std::ranges::copy(a_datagram.first<kSequenceSize>(), nonce.end() - kSequenceSize);
    return nonce;
}

} // namespace

DatagramResult EncryptDatagram(std::span<const uint8_t> a_plain, uint64_t a_sequence, const DatagramKey& a_key,
                               std::span<uint8_t> a_output)
{
    const size_t size = a_plain.size() + kEncryptionOverhead;
    if (a_output.size() < size)
        return std::nullopt;

    std::ranges::copy(std::bit_cast<std::array<uint8_t, kSequenceSize>>(GetGoodEndian(a_sequence)), a_output.begin());
    if (crypto_aead_chacha20poly1305_ietf_encrypt(&a_output[kSequenceSize], nullptr, a_plain.data(), a_plain.size(),
                                                  nullptr, 0, nullptr, NonceOf(a_output).data(), a_key.data()) != 0)
        return std::nullopt;
    return a_output.first(size);
}

DatagramResult DecryptDatagram(std::span<const uint8_t> a_datagram, const DatagramKey& a_key,
                               std::span<uint8_t> a_output)
{
    if (a_datagram.size() < kEncryptionOverhead || a_output.size() < a_datagram.size() - kEncryptionOverhead)
        return std::nullopt;

    const auto cipher = a_datagram.subspan(kSequenceSize);
    if (crypto_aead_chacha20poly1305_ietf_decrypt(a_output.data(), nullptr, nullptr, cipher.data(), cipher.size(),
                                                  nullptr, 0, NonceOf(a_datagram).data(), a_key.data()) != 0)
        return std::nullopt;
    return a_output.first(a_datagram.size() - kEncryptionOverhead);
}

} // namespace cb
