// How each type of field is read from content, copied and shown.
//
//   bool, integers, float, double, string, Value    as written
//   a scoped enumeration                            its name
//   Vec2, Vec2i, Vec3, Vec4                         [x, y]; a single number sets every axis; a Vec3 may omit z
//   Color                                           "#rrggbb", "#rrggbbaa" or [r, g, b, a]
//   Rect                                            [left, bottom, right, top]
//   Ref<Node>, Ref<a component or interface>        $Name, $Outer/Name, or $. for the component's own node
//   shared_ptr<an asset>                            its name; a described asset may also be written out in place
//   vector, optional, map keyed by a string         of any of these
//   a record with a static Describe                 a map of its fields
//   a class with Read(const Value&, ReadContext&)   whatever that accepts; Remap(const CopyMap&) if it holds Refs
#pragma once

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"
#include "engine/scene/Asset.h"
#include "engine/scene/CopyMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/TypeInfo.h"

namespace cb {

// The untyped halves of the templates below. Each throws DataError.
Vec4 ReadVector(const Value& a_source, int a_channels);
Color ReadColor(const Value& a_source);
int ReadEnumerator(const Value& a_source, const EnumTable& a_names);
Node& ReadNodeReference(const Value& a_source, const ReadContext& a_context);
[[noreturn]] void FailToFind(const Value& a_source, const std::type_info& a_type);
Value ShowChannels(Vec4 a_channels, int a_count);
Value ShowReference(const Object* a_target);

template <class T>
concept HasDescribe = requires
{
    &T::Describe;
};

template <class T>
concept ReadsItself = requires(T a_value, const Value& a_source, ReadContext& a_context)
{
    a_value.Read(a_source, a_context);
};

template <class T>
inline constexpr int kChannels = std::is_arithmetic_v<T> && !std::same_as<T, bool> ? 1 : 0;
template <int Length, class Number>
inline constexpr int kChannels<glm::vec<Length, Number>> = Length;
template <>
inline constexpr int kChannels<Color> = 4;
template <>
inline constexpr int kChannels<Rect> = 4;

template <class T>
Vec4 ToChannels(const T& a_value)
{
    Vec4 channels(0);
    if constexpr (std::same_as<T, Color>) {
        channels = {a_value.r, a_value.g, a_value.b, a_value.a};
    } else if constexpr (std::same_as<T, Rect>) {
        channels = {a_value.min, a_value.max};
    } else if constexpr (kChannels<T> == 1) {
        channels.x = static_cast<float>(a_value);
    } else if constexpr (kChannels<T> > 1) {
        for (int axis = 0; axis < kChannels<T>; ++axis)
            channels[axis] = static_cast<float>(a_value[axis]);
    }
    return channels;
}

template <class T>
void SetChannels(T& a_value, Vec4 a_channels)
{
    if constexpr (std::same_as<T, Color>)
        a_value = {a_channels.x, a_channels.y, a_channels.z, a_channels.w};
    else if constexpr (std::same_as<T, Rect>)
        a_value = {{a_channels.x, a_channels.y}, {a_channels.z, a_channels.w}};
    else if constexpr (kChannels<T> == 1)
        a_value = static_cast<T>(std::integral<T> ? std::round(a_channels.x) : a_channels.x);
    else if constexpr (kChannels<T> > 1)
        a_value = T(a_channels);
}

template <class T>
void ReadField(Ref<T>& a_value, const Value& a_source, ReadContext& a_context)
{
    Node& node = ReadNodeReference(a_source, a_context);
    if constexpr (std::same_as<T, Node>)
        a_value = &node;
    else if (a_value = node.Get<T>(); !a_value)
        FailToFind(a_source, typeid(T));
}

template <class T>
void ReadField(std::shared_ptr<T>& a_value, const Value& a_source, ReadContext& a_context)
{
    using Plain = std::remove_const_t<T>;
    if constexpr (HasDescribe<Plain> && std::is_default_constructible_v<Plain>) {
        if (a_source.IsObject()) {
            const auto asset = std::make_shared<Plain>();
            Described{&TypeOf<Plain>(), asset.get()}.ReadFields(a_source, a_context);
            RunLocated(a_source, [&] { asset->OnLoaded(); });
            a_value = asset;
            return;
        }
    }
    a_value = std::dynamic_pointer_cast<T>(a_context.assets.Find(a_source.AsString(), typeid(Plain)));
    if (!a_value)
        FailToFind(a_source, typeid(Plain));
}

template <class T>
void ReadField(T& a_value, const Value& a_source, ReadContext& a_context)
{
    if constexpr (ReadsItself<T>) {
        a_value.Read(a_source, a_context);
    } else if constexpr (HasDescribe<T>) {
        Described{&TypeOf<T>(), &a_value}.ReadFields(a_source, a_context);
    } else if constexpr (std::is_enum_v<T>) {
        a_value = static_cast<T>(ReadEnumerator(a_source, EnumTableOf<T>()));
    } else if constexpr (std::same_as<T, std::string>) {
        a_value = a_source.IsNumber() ? WriteJson(a_source) : a_source.AsString();
    } else if constexpr (std::same_as<T, Color>) {
        a_value = ReadColor(a_source);
    } else if constexpr (kChannels<T> > 1) {
        SetChannels(a_value, ReadVector(a_source, kChannels<T>));
    } else if constexpr (kIsInstance<T, std::optional>) {
        ReadField(a_value.emplace(), a_source, a_context);
    } else if constexpr (kIsInstance<T, std::vector>) {
        a_value.clear();
        for (const Value& item : a_source.AsArray()) {
            typename T::value_type element{};
            if (!item.IsNull())
                ReadField(element, item, a_context);
            a_value.push_back(std::move(element));
        }
    } else if constexpr (kIsInstance<T, std::map>) {
        a_value.clear();
        for (const auto& [key, member] : a_source.AsObject())
            ReadField(a_value[key], member, a_context);
    } else {
        ReadValue(a_source, a_value);
    }
}

// Points the references inside a value that has just been copied at the copies of their targets.
template <class T>
void RemapField(T& a_value, const CopyMap& a_copies)
{
    if constexpr (kIsInstance<T, Ref>) {
        a_value = a_copies.Remap(a_value);
    } else if constexpr (requires { a_value.Remap(a_copies); }) {
        a_value.Remap(a_copies);
    } else if constexpr (HasDescribe<T>) {
        const T original = a_value;
        Described{&TypeOf<T>(), &a_value}.CopyFields(&original, a_copies);
    } else if constexpr (kIsInstance<T, std::optional>) {
        if (a_value)
            RemapField(*a_value, a_copies);
    } else if constexpr (kIsInstance<T, std::vector> && !std::same_as<T, std::vector<bool>>) {
        for (auto& element : a_value)
            RemapField(element, a_copies);
    } else if constexpr (kIsInstance<T, std::map>) {
        for (auto& entry : a_value)
            RemapField(entry.second, a_copies);
    }
}

// For inspection only: a reference shows as its node's name, an asset as its own, and a record as null.
template <class T>
Value ShowField(const T& a_value)
{
    if constexpr (std::is_enum_v<T>) {
        return EnumName(a_value);
    } else if constexpr (std::same_as<T, Color>) {
        return "#" + a_value.ToHex();
    } else if constexpr (kChannels<T> > 1) {
        return ShowChannels(ToChannels(a_value), kChannels<T>);
    } else if constexpr (kIsInstance<T, Ref>) {
        return ShowReference(dynamic_cast<const Object*>(a_value.Get()));
    } else if constexpr (kIsInstance<T, std::shared_ptr>) {
        return a_value ? Value(static_cast<const Asset&>(*a_value).Name()) : Value();
    } else if constexpr (kIsInstance<T, std::optional>) {
        return a_value ? ShowField(*a_value) : Value();
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Value>) {
        return a_value;
    } else {
        return {};
    }
}

template <class T>
bool IsEmptyField(const T& a_value)
{
    if constexpr (requires { a_value.empty(); })
        return a_value.empty();
    else if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&>)
        return !static_cast<bool>(a_value);
    else
        return false;
}

template <class T>
inline constexpr ValueCodec kCodec{
    .read = [](void* a_value, const Value& a_source,
               ReadContext& a_context) { ReadField(*static_cast<T*>(a_value), a_source, a_context); },
    .copy =
        [](void* a_value, const void* a_source, const CopyMap& a_copies) {
            RemapField(*static_cast<T*>(a_value) = *static_cast<const T*>(a_source), a_copies);
        },
    .show = [](const void* a_value) { return ShowField(*static_cast<const T*>(a_value)); },
    .isEmpty = [](const void* a_value) { return IsEmptyField(*static_cast<const T*>(a_value)); },
    .create = []() -> void* { return new T(); },
    .destroy = [](void* a_value) { delete static_cast<T*>(a_value); },
    .channels = kChannels<T>,
    .getChannels = [](const void* a_value) { return ToChannels(*static_cast<const T*>(a_value)); },
    .setChannels = [](void* a_value, Vec4 a_channels) { SetChannels(*static_cast<T*>(a_value), a_channels); },
};

} // namespace cb
