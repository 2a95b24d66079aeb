// Reads fields from received bytes, checking every length before it is trusted.
#pragma once

#include "engine/base/Log.h"
#include "gamelink/protocol/WireWriter.h"

#include <cstring>
#include <optional>

namespace cb {

class WireReader {
public:
    explicit WireReader(std::span<const uint8_t> a_bytes) : m_next(a_bytes.data()), m_end(m_next + a_bytes.size()) {}

    // Throws WireError when the bytes run out or are malformed.
    template <class... T>
    void operator()(T&&... a_fields)
    {
        (Read(a_fields), ...);
    }

private:
    [[noreturn]] static void Fail(const char* a_reason) { throw WireError(a_reason); }

    size_t Remaining() const { return static_cast<size_t>(m_end - m_next); }

    const uint8_t* Consume(size_t a_size)
    {
        if (a_size > Remaining())
            Fail("The message ends too early");
        m_next += a_size;
        return m_next - a_size;
    }

    template <WireNumber T>
    void Read(T& a_value)
    {
        T raw;
        std::memcpy(&raw, Consume(sizeof raw), sizeof raw);
        a_value = GetGoodEndian(raw);
    }

    void Read(bool& a_value) { a_value = *Consume(1) != 0; }
    void Read(Vec2& a_value) { (*this)(a_value.x, a_value.y); }
    void Read(std::string& a_text) { ReadString<uint8_t>(a_text); }
    void Read(LongString a_field) { ReadString<uint16_t>(a_field.text); }

    template <class Count>
    void Read(Ascii<Count> a_field)
    {
        ReadString<Count>(a_field.text);
    }

    template <size_t N>
    void Read(std::array<uint8_t, N>& a_bytes)
    {
        std::memcpy(a_bytes.data(), Consume(N), N);
    }

    template <class T>
    void Read(Varint<T> a_field)
    {
        const auto value = ReadVarint<std::make_unsigned_t<T>>();
        if constexpr (std::is_signed_v<T>)
            a_field.value = static_cast<T>(value & 1 ? ~(value >> 1) : value >> 1);
        else
            a_field.value = static_cast<T>(value);
    }

    template <class Count, class T>
    void Read(WireList<Count, T> a_list)
    {
        const size_t count = ReadCount<Count>();
        if (count * SmallestSize<T>() > Remaining())
            Fail("A list is longer than the message");
        a_list.items.resize(count);

        // A local reader stays in registers, where the stores to the items cannot be feared to change it.
        WireReader reader = *this;
        for (T& item : a_list.items) {
            if constexpr (std::is_same_v<T, uint32_t>)
                item = reader.ReadVarint<uint32_t>();
            else
                reader.Read(item);
        }
        *this = reader;
    }

    template <class Record>
    requires requires(Record& a_record, WireReader& a_wire) { a_record.Fields(a_wire); }
    void Read(Record& a_record) { a_record.Fields(*this); }

    template <class T>
    T ReadVarint()
    {
        T value = 0;
        for (int shift = 0; shift < std::numeric_limits<T>::digits; shift += 7) {
            const uint8_t byte = *Consume(1);
            value |= static_cast<T>(static_cast<T>(byte & 0x7f) << shift);
            if (byte < 0x80)
                return value;
        }
        Fail("A varint is too long");
    }

    template <class Count>
    size_t ReadCount()
    {
        Count count;
        if constexpr (std::is_same_v<Count, uint32_t>)
            count = ReadVarint<Count>();
        else
            Read(count);
        return count;
    }

    template <class Count>
    void ReadString(std::string& a_text)
    {
        const size_t size = ReadCount<Count>();
        const uint8_t* bytes = Consume(size);
        a_text.assign(bytes, bytes + size);
    }

    // No item is shorter on the wire than a new one, whose varints are zero and whose strings and lists are empty.
    template <class T>
    static size_t SmallestSize()
    {
        static const size_t size = [] {
            WireWriter writer;
            writer(T{});
            return std::is_same_v<T, uint32_t> ? 1 : writer.Size();
        }();
        return size;
    }

    const uint8_t* m_next;
    const uint8_t* m_end;
};

// Reads a whole packet, whose opcode the caller has already matched. Bytes after the last field are ignored.
// Flattened, because a call for each field would cost more than decrypting the packet did.
template <class Message>
[[gnu::flatten]] Message DecodePacket(std::span<const uint8_t> a_packet)
{
    uint8_t opcode;
    Message message;
    WireReader reader(a_packet);
    reader(opcode, message);
    return message;
}

// A packet that cannot be read is logged and gives nothing.
template <class Message>
std::optional<Message> TryDecodePacket(std::span<const uint8_t> a_packet)
{
    try {
        return DecodePacket<Message>(a_packet);
    } catch (const WireError& error) {
        Log(ELogLevel::Error, "net", std::string("Fail to read packet !\n") + error.what());
        return std::nullopt;
    }
}

} // namespace cb
