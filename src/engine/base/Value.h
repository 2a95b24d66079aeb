// A tree of plain data, as read from JSON or from content. An object keeps its members in the order they were added.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace cb {

// Data that does not have the form its reader expects.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a value was written, when it comes from a source file.
struct SourceLocation {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

class Value {
public:
    enum class EKind { Null, Bool, Integer, Real, String, Array, Object };
    using Items = std::vector<Value>;
    using Member = std::pair<std::string, Value>;
    using Members = std::vector<Member>;

    Value();
    Value(std::nullptr_t) : Value() {}
    template <std::integral T>
    Value(T a_value) : Value()
    {
        if constexpr (std::same_as<T, bool>)
            m_data.emplace<bool>(a_value);
        else
            m_data.emplace<int64_t>(static_cast<int64_t>(a_value));
    }
    Value(double a_value);
    Value(std::string a_value);
    Value(std::string_view a_value);
    Value(const char* a_value);
    Value(const void*) = delete;
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    // Value::MakeObject({{"name", name}, {"tags", Value::MakeArray({1, 2})}})
    static Value MakeArray(Items a_items = {});
    static Value MakeObject(Members a_members = {});

    EKind Kind() const { return static_cast<EKind>(m_data.index()); }
    bool IsNull() const { return Kind() == EKind::Null; }
    bool IsBool() const { return Kind() == EKind::Bool; }
    bool IsInteger() const { return Kind() == EKind::Integer; }
    bool IsNumber() const { return IsInteger() || Kind() == EKind::Real; }
    bool IsString() const { return Kind() == EKind::String; }
    bool IsArray() const { return Kind() == EKind::Array; }
    bool IsObject() const { return Kind() == EKind::Object; }

    // Each throws DataError for a value of another kind. A real read as an integer loses its fraction.
    bool AsBool() const;
    int64_t AsInteger() const;
    double AsReal() const;
    float AsFloat() const;
    const std::string& AsString() const;

    // Also throws when the number does not fit.
    template <std::integral T>
    T As() const
    {
        const int64_t number = AsInteger();
        if (!std::in_range<T>(number))
            Fail("the number is out of range");
        return static_cast<T>(number);
    }

    // Null reads as empty, and becomes an array or an object when written to; any other kind throws DataError.
    const Items& AsArray() const;
    Items& AsArray();
    const Members& AsObject() const;
    Members& AsObject();

    // The member, or nothing when it is absent or this is not an object.
    const Value* Find(std::string_view a_key) const;
    Value* Find(std::string_view a_key);
    bool Has(std::string_view a_key) const { return Find(a_key) != nullptr; }

    // The member, or null when it is absent, so that lookups can be chained.
    const Value& operator[](std::string_view a_key) const;
    // The member; throws DataError when it is absent.
    const Value& At(std::string_view a_key) const;

    // Replaces or appends a member, and returns it.
    Value& Set(std::string_view a_key, Value a_value);
    bool Remove(std::string_view a_key);
    Value& Append(Value a_value);

    // Compares the data, not where it was written.
    bool operator==(const Value& a_other) const;

    const SourceLocation& Location() const { return m_location; }
    void SetLocation(SourceLocation a_location) { m_location = std::move(a_location); }

    // Throws DataError, with "file:line: " before the message when the location is known.
    [[noreturn]] void Fail(std::string_view a_message) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, Items, Members> m_data;
    SourceLocation m_location;
};

} // namespace cb
