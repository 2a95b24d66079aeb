// Writes fields to a growing byte buffer.
#pragma once

#include "gamelink/protocol/Wire.h"

#include <limits>
#include <span>

namespace cb {

// Fields are appended in the order given, with nothing between them to mark type or name. If a
// field throws, the bytes written before it stay in the buffer.
class WireWriter {
public:
    // Throws WireError for a string or a list that is too long for its count.
    template <class... T>
    void operator()(const T&... a_fields)
    {
        (Write(a_fields), ...);
    }

    size_t Size() const { return m_bytes.size(); }
    // Moves the buffer out, so make it the last call on a writer.
    std::vector<uint8_t> Take() { return std::move(m_bytes); }

private:
    void Append(std::span<const uint8_t> a_bytes);
    void WriteVarint(uint64_t a_value);
    static std::string ToAscii(const std::string& a_text);

    template <WireNumber T>
    void Write(T a_value)
    {
        // Passes the swapped bytes to the byte-array overload: a uint16_t of 0x0102 travels as 01
        // 02.
        Write(std::bit_cast<std::array<uint8_t, sizeof(T)>>(GetGoodEndian(a_value)));
    }

    void Write(bool a_value) { Write(static_cast<uint8_t>(a_value)); }
    void Write(Vec2 a_value) { (*this)(a_value.x, a_value.y); }
    void Write(const std::string& a_text) { WriteString<uint8_t>(a_text); }
    void Write(LongString a_field) { WriteString<uint16_t>(a_field.text); }

    template <class Count>
    void Write(Ascii<Count> a_field)
    {
        // Converted before counting, so the count matches the bytes sent: a two-byte UTF-8
        // character counts as one.
        WriteString<Count>(ToAscii(a_field.text));
    }

    template <size_t N>
    void Write(const std::array<uint8_t, N>& a_bytes)
    {
        Append(a_bytes);
    }

    template <class T>
    void Write(Varint<T> a_field)
    {
        if constexpr (std::is_signed_v<T>) {
            const int64_t value = a_field.value;
            // Zig-zag keeps small negatives short: 0, -1, 1, -2 become 0, 1, 2, 3. For a negative
            // value the right shift gives all ones, so the XOR flips every bit.
            WriteVarint((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63));
        } else {
            WriteVarint(static_cast<uint64_t>(a_field.value));
        }
    }

    template <class Count, class T>
    void Write(WireList<Count, T> a_list)
    {
        WriteCount<Count>(a_list.items.size());
        for (const T& item : a_list.items) {
            // The reader makes the same choice for uint32_t items; the two must change together.
            if constexpr (std::is_same_v<T, uint32_t>)
                WriteVarint(item);
            else
                Write(item);
        }
    }

    template <class Record>
    requires requires(Record& a_record, WireWriter& a_wire) { a_record.Fields(a_wire); }
    void Write(const Record& a_record)
    {
        // The list of fields also serves for reading, so it cannot be const; writing changes nothing.
        const_cast<Record&>(a_record).Fields(*this);
    }

    template <class Count>
    void WriteCount(size_t a_count)
    {
        // Checked before the cast below, which would turn 256 into a one-byte count of 0.
        if (a_count > std::numeric_limits<Count>::max())
            throw WireError("Too many items for the message's count");
        if constexpr (std::is_same_v<Count, uint32_t>)
            WriteVarint(a_count);
        else
            Write(static_cast<Count>(a_count));
    }

    template <class Count>
    void WriteString(const std::string& a_text)
    {
        // Counts bytes, not characters.
        WriteCount<Count>(a_text.size());
        m_bytes.insert(m_bytes.end(), a_text.begin(), a_text.end());
    }

    std::vector<uint8_t> m_bytes;
};

// A whole packet: the opcode, then the body.
template <class Message>
std::vector<uint8_t> EncodePacket(const Message& a_message)
{
    WireWriter writer;
    // DecodePacket reads in this same order. A stc_SpectatePlayer for player 3 gives 7f 03.
    writer(Message::kOpcode, a_message);
    return writer.Take();
}

} // namespace cb
