// What a class has described of itself: the one table behind loading, copying, clips and the packer's checks.
#pragma once

#include "engine/base/FunctionRef.h"
#include "engine/base/Math.h"
#include "engine/base/Value.h"

#include <functional>
#include <map>
#include <optional>

namespace cb {

class Asset;
class AssetResolver;
class Component;
class CopyMap;
class Node;
class TypeRegistry;

// What reading a field may need beyond its value.
struct ReadContext {
    const TypeRegistry& types;
    AssetResolver& assets;
    Node* node = nullptr; // The node being read, from which "$Name" is looked for; null in a data asset.
};

// The operations on one type of value. Every pointer is to a value of that type.
struct ValueCodec {
    void (*read)(void* a_value, const Value& a_source, ReadContext& a_context);
    void (*copy)(void* a_value, const void* a_source, const CopyMap& a_copies);
    Value (*show)(const void* a_value);
    bool (*isEmpty)(const void* a_value);
    void* (*create)();
    void (*destroy)(void* a_value);

    // Numbers, vectors and colours can be blended, as this many channels; 0 for the rest.
    int channels;
    Vec4 (*getChannels)(const void* a_value);
    void (*setChannels)(void* a_value, Vec4 a_channels);

    // A default value that owns itself.
    std::shared_ptr<void> Box() const { return {create(), destroy}; }
};

// Runs a check, and gives a DataError that it throws the place of a_source.
void RunLocated(const Value& a_source, FunctionRef<void()> a_check);

enum class EAccess { Read, Write };
enum class EPresence { Optional, Required };

class FieldInfo {
public:
    virtual ~FieldInfo() = default;

    // Hands the field's value to the visitor. For Write, what the visitor leaves there is stored.
    virtual void Visit(void* a_object, EAccess a_access, FunctionRef<void(void*)> a_visitor) const = 0;

    std::string name;
    const ValueCodec* codec = nullptr;
    EPresence presence = EPresence::Optional;
};

class ActionInfo {
public:
    virtual ~ActionInfo() = default;

    // A null argument stands for the parameter's default. Throws DataError for one of the wrong kind.
    virtual void Call(void* a_object, const Value& a_argument) const = 0;
    virtual void CheckArgument(const Value& a_argument) const = 0;

    std::string name;
};

// A key of the content that is not a field, but sets some.
struct ShorthandInfo {
    std::string name;
    std::function<void(void* a_object, const Value&, ReadContext&)> read;
};

struct TypeInfo {
    std::string name;
    size_t size = 0; // of an object of the type itself, in bytes
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::vector<std::unique_ptr<const FieldInfo>> fields;
    std::vector<std::unique_ptr<const ActionInfo>> actions;
    std::vector<ShorthandInfo> shorthands;

    // At most one is set: for a component or an asset that can be constructed without arguments.
    std::unique_ptr<Component> (*createComponent)() = nullptr;
    std::shared_ptr<Asset> (*createAsset)() = nullptr;

    // These also look in the base types.
    const FieldInfo* FindField(std::string_view a_name) const;
    const ActionInfo* FindAction(std::string_view a_name) const;
    bool IsA(const TypeInfo& a_type) const;
};

// One field of one object.
struct BoundField {
    const FieldInfo* info = nullptr;
    void* object = nullptr;

    explicit operator bool() const { return info != nullptr; }

    void Read(const Value& a_source, ReadContext& a_context) const;
    void Assign(const void* a_value, const CopyMap& a_copies) const;
    Value Show() const;
    Vec4 Channels() const;
    void SetChannels(Vec4 a_channels) const;
};

// An object seen through its description.
struct Described {
    const TypeInfo* type = nullptr;
    void* object = nullptr;

    BoundField Field(std::string_view a_name) const;
    // Returns whether the object has the action.
    bool Call(std::string_view a_action, const Value& a_argument = {}) const;

    // Reads the members of a_source in their order. Throws DataError for an unknown key, a value of the wrong form or
    // a required field left empty.
    void ReadFields(const Value& a_source, ReadContext& a_context) const;
    // From an object of the same type.
    void CopyFields(const void* a_source, const CopyMap& a_copies) const;
    Value ShowFields() const;
};

template <class T>
const TypeInfo& TypeOf();

// The components and data assets that content can name.
class TypeRegistry {
public:
    // Needs "engine/scene/Type.h".
    template <class... T>
    void Add()
    {
        (AddType(TypeOf<T>()), ...);
    }

    void AddType(const TypeInfo& a_type);
    const TypeInfo* Find(std::string_view a_name) const;

private:
    std::map<std::string, const TypeInfo*, std::less<>> m_types;
};

} // namespace cb
