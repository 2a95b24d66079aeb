/*
 * Holds one piece of structured data (null, a truth value, a number, a text, a list or named
 * members) and converts it on reading. The As methods throw a DataError through Fail when the kind
 * does not fit, with file and line if the value has a location. Null is lenient: it reads as an
 * empty list or object, and turns into one when it is edited.
 */
#include "engine/base/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace cb {

Value::Value() = default;
Value::Value(double a_value) : m_data(a_value) {}
Value::Value(std::string a_value) : m_data(std::move(a_value)) {}
Value::Value(std::string_view a_value) : Value(std::string(a_value)) {}
Value::Value(const char* a_value) : Value(std::string(a_value)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// The copy is made before anything changes, so a failed copy leaves this value untouched and a
// part of this value may be assigned to it.
Value& Value::operator=(const Value& a_other)
{
    return *this = Value(a_other);
}

Value& Value::operator=(Value&& a_other) noexcept
{
    // Through a temporary, as the other value may be a part of this one.
    Value taken(std::move(a_other));
    m_data = std::move(taken.m_data);
    m_location = std::move(taken.m_location);
    return *this;
}

Value Value::MakeArray(Items a_items)
{
    Value array;
    array.m_data = std::move(a_items);
    return array;
}

Value Value::MakeObject(Members a_members)
{
    Value object;
    object.m_data = std::move(a_members);
    return object;
}

bool Value::AsBool() const
{
    if (!IsBool())
        Fail("expected true or false");
    return std::get<bool>(m_data);
}

int64_t Value::AsInteger() const
{
    if (IsInteger())
        return std::get<int64_t>(m_data);
    const double real = AsReal();
    // Written as a negation so that NaN fails too. The cast drops the fraction: 2.9 gives 2 and
    // -2.9 gives -2.
    if (!(std::abs(real) < 0x1p63))
        Fail("the number is out of range");
    return static_cast<int64_t>(real);
}

double Value::AsReal() const
{
    if (!IsNumber())
        Fail("expected a number");
    return IsInteger() ? static_cast<double>(std::get<int64_t>(m_data)) : std::get<double>(m_data);
}

float Value::AsFloat() const
{
    const double real = AsReal();
    // Rejects infinities and NaN as well as finite numbers beyond the range of float.
    if (!(std::abs(real) <= std::numeric_limits<float>::max()))
        Fail("the number is out of range");
    return static_cast<float>(real);
}

const std::string& Value::AsString() const
{
    if (!IsString())
        Fail("expected a text");
    return std::get<std::string>(m_data);
}

const Value::Items& Value::AsArray() const
{
    static const Items kNone;
    if (IsNull())
        return kNone;
    if (!IsArray())
        Fail("expected a list");
    return std::get<Items>(m_data);
}

Value::Items& Value::AsArray()
{
    // Made a real list first; otherwise the const version would return its shared empty list, and
    // edits would land there.
    if (IsNull())
        m_data = Items();
    return const_cast<Items&>(std::as_const(*this).AsArray());
}

const Value::Members& Value::AsObject() const
{
    static const Members kNone;
    if (IsNull())
        return kNone;
    if (!IsObject())
        Fail("expected named members");
    return std::get<Members>(m_data);
}

Value::Members& Value::AsObject()
{
    if (IsNull())
        m_data = Members();
    return const_cast<Members&>(std::as_const(*this).AsObject());
}

// Looks through the members in order and returns the first match. A value that is not an object
// has no members here, so the answer is null rather than an error.
const Value* Value::Find(std::string_view a_key) const
{
    if (!IsObject())
        return nullptr;
    const Members& members = AsObject();
    const auto found = std::ranges::find(members, a_key, &Member::first);
    return found == members.end() ? nullptr : &found->second;
}

Value* Value::Find(std::string_view a_key)
{
    return const_cast<Value*>(std::as_const(*this).Find(a_key));
}

// A missing member reads as null, on which Find also gives nothing, so lookups can be chained
// through absent levels.
const Value& Value::operator[](std::string_view a_key) const
{
    static const Value kNull;
    const Value* member = Find(a_key);
    return member ? *member : kNull;
}

const Value& Value::At(std::string_view a_key) const
{
    const Value* member = Find(a_key);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", a_key));
    return *member;
}

// Replaces the first member of that name in place, or appends one at the end. Null becomes an
// object; a value of another kind throws.
Value& Value::Set(std::string_view a_key, Value a_value)
{
    if (Value* member = Find(a_key))
        return *member = std::move(a_value);
    return AsObject().emplace_back(std::string(a_key), std::move(a_value)).second;
}

// Removes each member of that name, where Find sees only the first.
bool Value::Remove(std::string_view a_key)
{
    return IsObject() && std::erase_if(AsObject(), [&](const Member& a_member) { return a_member.first == a_key; }) > 0;
}

Value& Value::Append(Value a_value)
{
    return AsArray().emplace_back(std::move(a_value));
}

bool Value::operator==(const Value& a_other) const
{
    // An integer and a real are compared as doubles, so 1 equals 1.0, and integers beyond 2^53 may
    // equal a real that is only near them. Two integers are compared exactly, and locations do not
    // count.
    if (IsNumber() && a_other.IsNumber() && Kind() != a_other.Kind())
        return AsReal() == a_other.AsReal();
    return m_data == a_other.m_data;
}

void Value::Fail(std::string_view a_message) const
{
    if (!m_location.file)
        throw DataError(std::string(a_message));
    throw DataError(fmt::format("{}:{}: {}", *m_location.file, m_location.line, a_message));
}

} // namespace cb
