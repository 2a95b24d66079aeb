// Cuts a fuzzer's bytes into the pieces of an input. Past the end, every piece is empty or zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace cb {

class FuzzInput {
public:
    FuzzInput(const uint8_t* a_data, size_t a_size) : m_rest(a_data, a_size) {}

    bool Empty() const { return m_rest.empty(); }

    uint8_t Byte()
    {
        if (m_rest.empty())
            return 0;
        const uint8_t byte = m_rest.front();
        m_rest = m_rest.subspan(1);
        return byte;
    }

    // Little-endian.
    uint16_t Short()
    {
        const uint8_t low = Byte();
        return static_cast<uint16_t>(low | Byte() << 8);
    }

    std::span<const uint8_t> Bytes(size_t a_count)
    {
        const std::span<const uint8_t> taken = m_rest.first(std::min(a_count, m_rest.size()));
        m_rest = m_rest.subspan(taken.size());
        return taken;
    }

    // A piece that a two-byte length announces.
    std::span<const uint8_t> Sized() { return Bytes(Short()); }

    std::span<const uint8_t> Rest() { return Bytes(m_rest.size()); }

    static std::string_view Text(std::span<const uint8_t> a_bytes)
    {
        return {reinterpret_cast<const char*>(a_bytes.data()), a_bytes.size()};
    }

private:
    std::span<const uint8_t> m_rest;
};

} // namespace cb
