// How a component, a data asset or a record describes its fields and actions. Include this from source files only;
// a header needs no more than the declaration in Component.h:
//
//     void ChestTile::Describe(Type<ChestTile>& a_type)
//     {
//         a_type.Base<Tile>();                          // Takes over what the base class describes.
//         a_type.Field("title", &ChestTile::title);     // A Ref must be bound by the content ...
//         a_type.Optional("badge", &ChestTile::badge);  // ... unless it is optional.
//         a_type.Action("Open", &ChestTile::Open);
//     }
//
// Only described fields are copied with a template. FieldValues.h lists the types that a field can have.
#pragma once

#include "engine/base/TypeName.h"
#include "engine/scene/FieldValues.h"

namespace cb {

template <class T>
class Type {
public:
    explicit Type(TypeInfo& a_info) : m_info(a_info) {}

    template <class Parent>
    void Base()
    {
        m_info.base = &TypeOf<Parent>();
        m_info.toBase = [](void* a_object) -> void* { return static_cast<Parent*>(static_cast<T*>(a_object)); };
    }

    template <class Member, class Owner>
    void Field(const char* a_name, Member Owner::*a_member)
    {
        AddMember<Member>(a_name, a_member, kIsInstance<Member, Ref> ? EPresence::Required : EPresence::Optional);
    }

    template <class Member, class Owner>
    void Optional(const char* a_name, Member Owner::*a_member)
    {
        AddMember<Member>(a_name, a_member, EPresence::Optional);
    }

    // For an asset, a text or a list that must not be left empty.
    template <class Member, class Owner>
    void Required(const char* a_name, Member Owner::*a_member)
    {
        AddMember<Member>(a_name, a_member, EPresence::Required);
    }

    // A field behind a getter and a setter: methods, or functions that take the object first. The setter also runs
    // while a template is read or copied, before any hook and before the other fields have their values.
    template <class Getter, class Setter>
    void Property(const char* a_name, Getter a_getter, Setter a_setter)
    {
        using Member = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        AddField(new PropertyField<Member, Getter, Setter>(a_getter, a_setter), a_name, kCodec<Member>);
    }

    // A key that only content writes, such as a preset for several fields.
    void Shorthand(const char* a_name, void (*a_read)(T&, const Value&, ReadContext&))
    {
        m_info.shorthands.push_back({a_name, [a_read](void* a_object, const Value& a_source, ReadContext& a_context) {
                                         a_read(*static_cast<T*>(a_object), a_source, a_context);
                                     }});
    }

    // What a control or a clip's event can call: a method with no parameter, or with one bool, number, enumeration
    // or text.
    template <class Result, class Owner, class... Parameter>
    void Action(const char* a_name, Result (Owner::*a_method)(Parameter...))
    {
        AddAction(new MethodAction<decltype(a_method), std::remove_cvref_t<Parameter>...>(a_method), a_name);
    }

    template <class Result, class Owner, class... Parameter>
    void Action(const char* a_name, Result (Owner::*a_method)(Parameter...) const)
    {
        AddAction(new MethodAction<decltype(a_method), std::remove_cvref_t<Parameter>...>(a_method), a_name);
    }

private:
    template <class Member>
    struct MemberField final : FieldInfo {
        explicit MemberField(Member T::*a_member) : member(a_member) {}

        void Visit(void* a_object, EAccess, FunctionRef<void(void*)> a_visitor) const override
        {
            a_visitor(&(static_cast<T*>(a_object)->*member));
        }

        Member T::*member;
    };

    template <class Member, class Getter, class Setter>
    struct PropertyField final : FieldInfo {
        PropertyField(Getter a_getter, Setter a_setter) : getter(a_getter), setter(a_setter) {}

        void Visit(void* a_object, EAccess a_access, FunctionRef<void(void*)> a_visitor) const override
        {
            T& object = *static_cast<T*>(a_object);
            Member value = std::invoke(getter, object);
            a_visitor(&value);
            if (a_access == EAccess::Write)
                std::invoke(setter, object, std::move(value));
        }

        Getter getter;
        Setter setter;
    };

    template <class Method, class... Parameter>
    struct MethodAction final : ActionInfo {
        explicit MethodAction(Method a_method) : method(a_method) {}

        void Call(void* a_object, [[maybe_unused]] const Value& a_argument) const override
        {
            (static_cast<T*>(a_object)->*method)(ToArgument<Parameter>(a_argument)...);
        }

        void CheckArgument([[maybe_unused]] const Value& a_argument) const override
        {
            (ToArgument<Parameter>(a_argument), ...);
        }

        Method method;
    };

    template <class Parameter>
    static Parameter ToArgument(const Value& a_argument)
    {
        if (a_argument.IsNull())
            return {};
        if constexpr (std::is_enum_v<Parameter>)
            return static_cast<Parameter>(ReadEnumerator(a_argument, EnumTableOf<Parameter>()));
        else if constexpr (std::same_as<Parameter, std::string_view>)
            return a_argument.AsString();
        else
            return FromValue<Parameter>(a_argument);
    }

    template <class Member>
    void AddMember(const char* a_name, Member T::*a_member, EPresence a_presence)
    {
        AddField(new MemberField<Member>(a_member), a_name, kCodec<Member>).presence = a_presence;
    }

    // These two take ownership. A smart pointer of each derived type would cost every source file seconds to compile.
    FieldInfo& AddField(FieldInfo* a_field, const char* a_name, const ValueCodec& a_codec)
    {
        m_info.fields.emplace_back(a_field);
        a_field->name = a_name;
        a_field->codec = &a_codec;
        return *a_field;
    }

    void AddAction(ActionInfo* a_action, const char* a_name)
    {
        m_info.actions.emplace_back(a_action);
        a_action->name = a_name;
    }

    TypeInfo& m_info;
};

// A class without a Describe of its own inherits its base's, and with it everything that the base describes.
template <class T, class Describer>
void RunDescribe(Type<T>& a_type, void (*a_describe)(Type<Describer>&))
{
    if constexpr (std::same_as<T, Describer>)
        a_describe(a_type);
    else
        a_type.template Base<Describer>();
}

template <class T>
const TypeInfo& TypeOf()
{
    static const TypeInfo info = [] {
        TypeInfo described{.name = ReadableName(typeid(T)), .size = sizeof(T)};
        Type<T> type(described);
        if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>)
            type.template Base<Component>();
        if constexpr (HasDescribe<T>)
            RunDescribe(type, &T::Describe);

        if constexpr (std::derived_from<T, Component> && std::is_default_constructible_v<T>)
            described.createComponent = [] { return std::unique_ptr<Component>(new T); };
        else if constexpr (std::derived_from<T, Asset> && std::is_default_constructible_v<T>)
            described.createAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
        return described;
    }();
    return info;
}

} // namespace cb
