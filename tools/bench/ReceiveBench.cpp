// What it costs to take in a full datagram of movement samples, against the decryption that nothing can avoid.
#include "gamelink/protocol/EntityMessages.h"
#include "gamelink/protocol/WireReader.h"
#include "gamelink/transport/DatagramCipher.h"
#include "tools/bench/Figures.h"

#include <benchmark/benchmark.h>
#include <sodium.h>

namespace cb::bench {
namespace {

// With two-byte ids, as many as fit in one of ENet's datagrams of 1400 bytes.
constexpr uint32_t kSampleCount = 98;

struct Traffic {
    Traffic()
    {
        if (sodium_init() < 0)
            throw std::runtime_error("The encryption library could not be initialised");
        stc_EntitiesMovement message;
        for (uint32_t i = 0; i < kSampleCount; ++i)
            message.movements.push_back({200 + i, Vec2(i, -1), 90});
        const auto encrypted = EncryptDatagram(EncodePacket(message), 0, key, buffer).value();
        datagram.assign(encrypted.begin(), encrypted.end());
    }

    DatagramKey key{1};
    std::vector<uint8_t> datagram;
    std::array<uint8_t, 4096> buffer;
};

void BareDecrypt(benchmark::State& a_state)
{
    Traffic traffic;
    const std::array<uint8_t, crypto_aead_chacha20poly1305_ietf_NPUBBYTES> nonce{};
    const auto cipher = std::span(traffic.datagram).subspan(kSequenceSize);
    for (auto _ : a_state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts the runs
        if (crypto_aead_chacha20poly1305_ietf_decrypt(traffic.buffer.data(), nullptr, nullptr, cipher.data(),
                                                      cipher.size(), nullptr, 0, nonce.data(), traffic.key.data()) != 0)
            a_state.SkipWithError("The datagram does not decrypt");
    }
}

void DecryptAndDecode(benchmark::State& a_state)
{
    Traffic traffic;
    for (auto _ : a_state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the loop only counts the runs
        const auto packet = DecryptDatagram(traffic.datagram, traffic.key, traffic.buffer).value();
        const auto message = TryDecodePacket<stc_EntitiesMovement>(packet).value();
        benchmark::DoNotOptimize(message.movements.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BareDecrypt)->MinTime(0.1)->Repetitions(7);
BENCHMARK(DecryptAndDecode)->MinTime(0.1)->Repetitions(7);

const Figure receiveVsDecrypt("receive_vs_decrypt", [](const Measurements& a_measured) {
    return a_measured.at("DecryptAndDecode").nanoseconds / a_measured.at("BareDecrypt").nanoseconds;
});

} // namespace
} // namespace cb::bench
