// The vocabulary in which a message lists its fields. One such list both reads and writes the message.
//
// A field named bare travels in its natural form: numbers and enumerations big-endian at their own width, a bool as
// one byte, a Vec2 as two floats, a string after a one-byte count, a byte array raw, a record field after field.
// The wrappers below choose the other forms.
#pragma once

#include "engine/base/Math.h"

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace cb {

// A message that cannot be read, or that does not fit its layout.
struct WireError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ServerToClientInfo {};
struct ClientToServerInfo {};

// Base 128, low group first; a signed value is zig-zag mapped.
template <class T>
struct Varint {
    explicit Varint(T& a_value) : value(a_value) {}
    T& value;
};

// A string after a two-byte count.
struct LongString {
    explicit LongString(std::string& a_text) : text(a_text) {}
    std::string& text;
};

// A string of the client's, after a count of type Count: every character outside ASCII is sent as '?'.
template <class Count>
struct Ascii {
    explicit Ascii(std::string& a_text) : text(a_text) {}
    std::string& text;
};

// A list after its count. A Count of uint32_t travels as a varint, and so does an item of that type: an entity id.
template <class Count, class T>
struct WireList {
    std::vector<T>& items;
};

template <class T>
WireList<uint8_t, T> List8(std::vector<T>& a_items)
{
    return {a_items};
}

template <class T>
WireList<uint16_t, T> List16(std::vector<T>& a_items)
{
    return {a_items};
}

template <class T>
WireList<uint32_t, T> ListVar(std::vector<T>& a_items)
{
    return {a_items};
}

template <class T>
concept WireNumber = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

// Turns host order into the wire's big-endian order, and back.
template <WireNumber T>
constexpr T GetGoodEndian(T a_value)
{
    if constexpr (sizeof(T) == 1 || std::endian::native == std::endian::big)
        return a_value;
    else if constexpr (sizeof(T) == 2)
        return std::bit_cast<T>(__builtin_bswap16(std::bit_cast<uint16_t>(a_value)));
    else if constexpr (sizeof(T) == 4)
        return std::bit_cast<T>(__builtin_bswap32(std::bit_cast<uint32_t>(a_value)));
    else
        return std::bit_cast<T>(__builtin_bswap64(std::bit_cast<uint64_t>(a_value)));
}

} // namespace cb
