// Protects whole datagrams with ChaCha20-Poly1305 (IETF): an 8-byte big-endian sequence number, ciphertext, tag.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace cb {

using DatagramKey = std::array<uint8_t, 32>;

// The part of an output buffer that was filled; nothing when the datagram is to be dropped.
using DatagramResult = std::optional<std::span<const uint8_t>>;

inline constexpr size_t kSequenceSize = 8;
inline constexpr size_t kPoly1305MacSize = 16;
inline constexpr size_t kEncryptionOverhead = kSequenceSize + kPoly1305MacSize;

// Why the library refused to seal or open a datagram: its own code, or, when it said yes, the number of bytes that it
// produced where another was due. Nothing is reported for a datagram or an output of the wrong size.
struct CipherFailure {
    int code = 0;
    unsigned long long length = 0;
    unsigned long long expected = 0;
};

// The sequence number is the nonce: it must never be used twice with one key.
DatagramResult EncryptDatagram(std::span<const uint8_t> a_plain, uint64_t a_sequence, const DatagramKey& a_key,
                               std::span<uint8_t> a_output, CipherFailure* a_failure = nullptr);

DatagramResult DecryptDatagram(std::span<const uint8_t> a_datagram, const DatagramKey& a_key,
                               std::span<uint8_t> a_output, CipherFailure* a_failure = nullptr);

} // namespace cb
