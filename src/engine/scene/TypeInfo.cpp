/*
 * Walks the type descriptions of an object to find its fields and actions by name, and to read,
 * copy and show their values. A search starts at the object's own type and climbs through the base
 * types, converting the object pointer at each step, so that a field or action gets a pointer to
 * the type that declares it. BoundField pairs a field with such a pointer and passes the value
 * between the field's Visit and its codec. ReadFields handles the members one by one and checks
 * the required fields only after the last.
 */
#include "engine/scene/TypeInfo.h"

#include <fmt/format.h>

#include <algorithm>

namespace cb {
namespace {

// The same object seen as its base type; empty at the top.
Described BaseOf(const Described& a_view)
{
    // The pointer must go through toBase, because a base part need not lie at the address of the
    // whole object.
    return a_view.type->base ? Described{a_view.type->base, a_view.type->toBase(a_view.object)} : Described{};
}

template <class Entry>
const Entry* FindNamed(const std::vector<std::unique_ptr<const Entry>>& a_entries, std::string_view a_name)
{
    // The projection works on the unique_ptr entries because std::invoke dereferences them. The
    // first match wins.
    const auto found = std::ranges::find(a_entries, a_name, &Entry::name);
    return found == a_entries.end() ? nullptr : found->get();
}

// Returns false when neither the type nor a base has the shorthand, which leaves the key to be
// looked up as a field.
bool ReadShorthand(const Described& a_target, const Value::Member& a_member, ReadContext& a_context)
{
    for (Described view = a_target; view.type; view = BaseOf(view)) {
        const auto found = std::ranges::find(view.type->shorthands, a_member.first, &ShorthandInfo::name);
        if (found != view.type->shorthands.end()) {
            found->read(view.object, a_member.second, a_context);
            return true;
        }
    }
    return false;
}

// Looks at the values, not at the keys that were read, so a shorthand or a default that is not
// empty also satisfies a required field. The message names the object's own type, even where a
// base declares the field.
void CheckRequiredFields(const Described& a_target, const Value& a_source)
{
    for (Described view = a_target; view.type; view = BaseOf(view)) {
        for (const auto& field : view.type->fields) {
            if (field->presence != EPresence::Required)
                continue;
            field->Visit(view.object, EAccess::Read, [&](void* a_value) {
                if (field->codec->isEmpty(a_value))
                    a_source.Fail(fmt::format("{} leaves \"{}\" unbound", a_target.type->name, field->name));
            });
        }
    }
}

} // namespace

void RunLocated(const Value& a_source, FunctionRef<void()> a_check)
{
    try {
        a_check();
    } catch (const DataError& error) {
        // Other exceptions pass through unchanged.
        a_source.Fail(error.what());
    }
}

const FieldInfo* TypeInfo::FindField(std::string_view a_name) const
{
    const FieldInfo* field = FindNamed(fields, a_name);
    // The type's own fields are searched first, so a field hides one of the same name in a base.
    return field || !base ? field : base->FindField(a_name);
}

const ActionInfo* TypeInfo::FindAction(std::string_view a_name) const
{
    const ActionInfo* action = FindNamed(actions, a_name);
    return action || !base ? action : base->FindAction(a_name);
}

bool TypeInfo::IsA(const TypeInfo& a_type) const
{
    return this == &a_type || (base && base->IsA(a_type));
}

void BoundField::Read(const Value& a_source, ReadContext& a_context) const
{
    info->Visit(object, EAccess::Write, [&](void* a_value) { info->codec->read(a_value, a_source, a_context); });
}

void BoundField::Assign(const void* a_source, const CopyMap& a_copies) const
{
    // a_source points to a value of the field's type, not to an object that contains the field.
    info->Visit(object, EAccess::Write, [&](void* a_value) { info->codec->copy(a_value, a_source, a_copies); });
}

Value BoundField::Show() const
{
    Value shown;
    // The visitor returns nothing, so the result leaves through the captured local.
    info->Visit(object, EAccess::Read, [&](void* a_value) { shown = info->codec->show(a_value); });
    return shown;
}

Vec4 BoundField::Channels() const
{
    Vec4 channels(0);
    info->Visit(object, EAccess::Read, [&](void* a_value) { channels = info->codec->getChannels(a_value); });
    return channels;
}

void BoundField::SetChannels(Vec4 a_channels) const
{
    info->Visit(object, EAccess::Write, [&](void* a_value) { info->codec->setChannels(a_value, a_channels); });
}

BoundField Described::Field(std::string_view a_name) const
{
    for (Described view = *this; view.type; view = BaseOf(view)) {
        // Binds view.object rather than the object that the search began with, since the field
        // expects its declaring type.
        if (const FieldInfo* field = FindNamed(view.type->fields, a_name))
            return {field, view.object};
    }
    return {};
}

bool Described::Call(std::string_view a_action, const Value& a_argument) const
{
    for (Described view = *this; view.type; view = BaseOf(view)) {
        if (const ActionInfo* action = FindNamed(view.type->actions, a_action)) {
            action->Call(view.object, a_argument);
            return true;
        }
    }
    return false;
}

void Described::ReadFields(const Value& a_source, ReadContext& a_context) const
{
    for (const Value::Member& member : a_source.AsObject()) {
        const auto& [key, value] = member;
        // Shorthands are tried first, so one hides a field of the same name. Unlike a field, it is
        // also given a null value.
        if (ReadShorthand(*this, member, a_context))
            continue;
        const BoundField field = Field(key);
        if (!field)
            value.Fail(fmt::format("{} has no field \"{}\"", type->name, key));
        // Null leaves the field as it was, but the name has been checked by now, so an unknown key
        // fails even with null.
        if (!value.IsNull())
            field.Read(value, a_context);
    }
    CheckRequiredFields(*this, a_source);
}

void Described::CopyFields(const void* a_source, const CopyMap& a_copies) const
{
    // The source is only visited for reading.
    void* source = const_cast<void*>(a_source);
    // Each level copies only its own fields, so the source has to climb to the base along with the
    // target.
    if (type->base)
        BaseOf(*this).CopyFields(type->toBase(source), a_copies);
    for (const auto& field : type->fields) {
        const BoundField target{field.get(), object};
        // Two visits nest here: the outer one reads the source's value, the one inside Assign
        // stores it in the target.
        field->Visit(source, EAccess::Read, [&](void* a_value) { target.Assign(a_value, a_copies); });
    }
}

Value Described::ShowFields() const
{
    // The topmost base supplies the empty object, and each type below adds its own fields on the
    // way back.
    Value shown = type->base ? BaseOf(*this).ShowFields() : Value::MakeObject();
    for (const auto& field : type->fields)
        shown.Set(field->name, BoundField{field.get(), object}.Show());
    return shown;
}

void TypeRegistry::AddType(const TypeInfo& a_type)
{
    // Only the pointer is kept, so the description must outlive the registry. A second type of the
    // same name replaces the first.
    m_types[a_type.name] = &a_type;
}

const TypeInfo* TypeRegistry::Find(std::string_view a_name) const
{
    const auto found = m_types.find(a_name);
    return found == m_types.end() ? nullptr : found->second;
}

} // namespace cb
