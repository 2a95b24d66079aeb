// Names a described field, or one channel of it: "scale", "color.a".
#pragma once

#include "engine/scene/TypeInfo.h"

namespace cb {

struct FieldPath {
    const FieldInfo* field = nullptr;
    std::optional<int> channel;

    // Throws DataError when the type has no such field, or the field no such channel.
    static FieldPath Parse(std::string_view a_text, const TypeInfo& a_type);

    // A single channel takes the first number.
    void Write(const BoundField& a_field, Vec4 a_channels) const;
};

} // namespace cb
