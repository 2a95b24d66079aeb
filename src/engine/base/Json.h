// JSON text, and the mapper between JSON and plain records.
//
// A record lists its fields once, for both directions:
//
//     struct JsonChest {
//         std::string name;
//         std::optional<std::vector<int>> stages; // Tells an absent list from an empty one.
//         void Fields(auto& a_json)
//         {
//             a_json("name", name);
//             a_json("stages", stages);
//         }
//     };
//
// Unknown keys are ignored, a missing or null key keeps the field's default, and a value of the wrong kind or range
// throws DataError. A field may be a bool, a number, an enumeration (as its number), a string, a Value, a record, or
// a vector, string-keyed map, optional or shared_ptr of those. An empty optional or shared_ptr is not written.
#pragma once

#include "engine/base/Traits.h"
#include "engine/base/Value.h"

#include <map>
#include <optional>
#include <type_traits>

namespace cb {

enum class EJsonLayout { Compact, Indented };

// Throws DataError for anything but one well-formed document of a sane depth.
Value ParseJson(std::string_view a_text);
std::optional<Value> TryParseJson(std::string_view a_text);

// Bytes that are not UTF-8 are written as the replacement character.
std::string WriteJson(const Value& a_value, EJsonLayout a_layout = EJsonLayout::Compact);

template <class T>
void ReadValue(const Value& a_value, T& a_target);
template <class T>
Value ToValue(const T& a_source);

class RecordReader {
public:
    explicit RecordReader(const Value& a_object) : m_object(a_object) { a_object.AsObject(); }

    template <class T>
    void operator()(std::string_view a_key, T& a_field) const
    {
        ReadValue(m_object[a_key], a_field);
    }

private:
    const Value& m_object;
};

class RecordWriter {
public:
    template <class T>
    void operator()(std::string_view a_key, const T& a_field)
    {
        if (Value member = ToValue(a_field); !member.IsNull())
            object.Set(a_key, std::move(member));
    }

    Value object = Value::MakeObject();
};

template <class T>
void ReadValue(const Value& a_value, T& a_target)
{
    if (a_value.IsNull())
        return;

    if constexpr (std::same_as<T, Value>) {
        a_target = a_value;
    } else if constexpr (std::same_as<T, bool>) {
        a_target = a_value.AsBool();
    } else if constexpr (std::integral<T>) {
        a_target = a_value.As<T>();
    } else if constexpr (std::is_enum_v<T>) {
        a_target = static_cast<T>(a_value.As<std::underlying_type_t<T>>());
    } else if constexpr (std::same_as<T, float>) {
        a_target = a_value.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        a_target = a_value.AsReal();
    } else if constexpr (std::same_as<T, std::string>) {
        a_target = a_value.AsString();
    } else if constexpr (kIsInstance<T, std::optional>) {
        ReadValue(a_value, a_target.emplace());
    } else if constexpr (kIsInstance<T, std::shared_ptr>) {
        a_target = std::make_shared<typename T::element_type>();
        ReadValue(a_value, *a_target);
    } else if constexpr (kIsInstance<T, std::vector>) {
        a_target.clear();
        for (const Value& item : a_value.AsArray()) {
            typename T::value_type element{};
            ReadValue(item, element);
            a_target.push_back(std::move(element));
        }
    } else if constexpr (kIsInstance<T, std::map>) {
        a_target.clear();
        for (const auto& [key, member] : a_value.AsObject())
            ReadValue(member, a_target[key]);
    } else {
        RecordReader reader(a_value);
        a_target.Fields(reader);
    }
}

template <class T>
Value ToValue(const T& a_source)
{
    if constexpr (std::is_enum_v<T>) {
        return static_cast<int64_t>(a_source);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Value>) {
        return a_source;
    } else if constexpr (kIsInstance<T, std::optional> || kIsInstance<T, std::shared_ptr>) {
        return a_source ? ToValue(*a_source) : Value();
    } else if constexpr (kIsInstance<T, std::vector>) {
        Value array = Value::MakeArray();
        for (const typename T::value_type& element : a_source)
            array.Append(ToValue(element));
        return array;
    } else if constexpr (kIsInstance<T, std::map>) {
        Value object = Value::MakeObject();
        for (const auto& [key, element] : a_source)
            object.AsObject().emplace_back(key, ToValue(element));
        return object;
    } else {
        // The one field list serves both directions, so it cannot be const; the writer only reads through it.
        RecordWriter writer;
        const_cast<T&>(a_source).Fields(writer);
        return std::move(writer.object);
    }
}

template <class T>
T FromValue(const Value& a_value)
{
    T record{};
    ReadValue(a_value, record);
    return record;
}

template <class T>
T FromJson(std::string_view a_text)
{
    return FromValue<T>(ParseJson(a_text));
}

// Nothing when the text is not JSON or does not have the record's form.
template <class T>
std::optional<T> TryFromJson(std::string_view a_text)
{
    try {
        return FromJson<T>(a_text);
    } catch (const DataError&) {
        return std::nullopt;
    }
}

template <class T>
std::string ToJson(const T& a_record)
{
    return WriteJson(ToValue(a_record));
}

} // namespace cb
