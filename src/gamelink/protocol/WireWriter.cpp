/*
 * Does the writer's byte-level work: raw bytes and varints go to the end of m_bytes, while the
 * ASCII conversion returns a new string.
 */
#include "gamelink/protocol/WireWriter.h"

namespace cb {

void WireWriter::Append(std::span<const uint8_t> a_bytes)
{
    m_bytes.insert(m_bytes.end(), a_bytes.begin(), a_bytes.end());
}

void WireWriter::WriteVarint(uint64_t a_value)
{
    // 300 becomes ac 02; the top bit says that more follows.
    for (; a_value >= 0x80; a_value >>= 7)
        m_bytes.push_back(static_cast<uint8_t>(a_value | 0x80));
    m_bytes.push_back(static_cast<uint8_t>(a_value));
}

std::string WireWriter::ToAscii(const std::string& a_text)
{
    std::string ascii;
    for (const char character : a_text) {
        const auto byte = static_cast<uint8_t>(character);
        // UTF-8 continuation bytes are skipped, so a two-byte character gives one '?'.
        const bool continuesCharacter = (byte & 0xc0) == 0x80;
        if (!continuesCharacter)
            ascii += byte < 0x80 ? character : '?';
    }
    return ascii;
}

} // namespace cb
