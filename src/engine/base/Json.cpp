#include "engine/base/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace cb {
namespace {

using Document = nlohmann::ordered_json;

// Values are copied and freed recursively, so outside text must not choose their depth.
constexpr size_t kMaxDepth = 128;

class ValueBuilder final : public nlohmann::json_sax<Document> {
public:
    Value root;

    bool null() override { return Add({}); }
    bool boolean(bool a_value) override { return Add(a_value); }
    bool number_integer(int64_t a_value) override { return Add(a_value); }
    bool number_unsigned(uint64_t a_value) override
    {
        return std::in_range<int64_t>(a_value) ? Add(a_value) : Add(static_cast<double>(a_value));
    }
    bool number_float(double a_value, const std::string&) override { return Add(a_value); }
    bool string(std::string& a_value) override { return Add(std::move(a_value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Value::MakeObject()); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Value::MakeArray()); }
    bool end_array() override { return Close(); }

    bool key(std::string& a_key) override
    {
        m_open.back().AsObject().emplace_back(std::move(a_key), Value());
        return true;
    }

    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(size_t a_position, const std::string&, const nlohmann::detail::exception&) override
    {
        throw DataError(fmt::format("malformed JSON at byte {}", a_position));
    }

private:
    bool Add(Value a_value)
    {
        if (m_open.empty())
            root = std::move(a_value);
        else if (m_open.back().IsArray())
            m_open.back().Append(std::move(a_value));
        else
            m_open.back().AsObject().back().second = std::move(a_value);
        return true;
    }

    bool Open(Value a_container)
    {
        if (m_open.size() == kMaxDepth)
            throw DataError("the JSON is nested too deeply");
        m_open.push_back(std::move(a_container));
        return true;
    }

    bool Close()
    {
        Value container = std::move(m_open.back());
        m_open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Value> m_open;
};

Document ToDocument(const Value& a_value)
{
    Document document;
    switch (a_value.Kind()) {
    case Value::EKind::Null:
        break;
    case Value::EKind::Bool:
        return a_value.AsBool();
    case Value::EKind::Integer:
        return a_value.AsInteger();
    case Value::EKind::Real:
        return a_value.AsReal();
    case Value::EKind::String:
        return a_value.AsString();
    case Value::EKind::Array:
        document = Document::array();
        for (const Value& item : a_value.AsArray())
            document.push_back(ToDocument(item));
        break;
    case Value::EKind::Object:
        document = Document::object();
        for (const auto& [key, member] : a_value.AsObject())
            document[key] = ToDocument(member);
        break;
    }
    return document;
}

} // namespace

Value ParseJson(std::string_view a_text)
{
    ValueBuilder builder;
    Document::sax_parse(a_text.begin(), a_text.end(), &builder);
    return std::move(builder.root);
}

std::optional<Value> TryParseJson(std::string_view a_text)
{
    return TryFromJson<Value>(a_text);
}

std::string WriteJson(const Value& a_value, EJsonLayout a_layout)
{
    const int indent = a_layout == EJsonLayout::Indented ? 2 : -1;
    return ToDocument(a_value).dump(indent, ' ', false, Document::error_handler_t::replace);
}

} // namespace cb
