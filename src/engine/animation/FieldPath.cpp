/*
 * Turns a text into a field and an optional channel, then writes numbers through it. Parse rejects
 * a bad name at once, so Write can use the channel unchecked.
 */
#include "engine/animation/FieldPath.h"

#include <fmt/format.h>

namespace cb {

FieldPath FieldPath::Parse(std::string_view a_text, const TypeInfo& a_type)
{
    const std::string_view name = a_text.substr(0, a_text.find('.'));
    FieldPath path{a_type.FindField(name)};
    if (!path.field)
        throw DataError(fmt::format("{} has no field \"{}\"", a_type.name, name));
    if (name == a_text)
        return path;

    constexpr std::string_view kLetters = "xyzwrgba";
    const std::string_view letter = a_text.substr(name.size() + 1);
    const size_t index = letter.size() == 1 ? kLetters.find(letter) : std::string_view::npos;
    // Both sets of letters share the positions 0 to 3, so "a" at index 7 is channel 3, like "w". A
    // field with three channels refuses it.
    path.channel = static_cast<int>(index % 4);
    if (index == std::string_view::npos || *path.channel >= path.field->codec->channels)
        throw DataError(fmt::format("\"{}\" has no channel \"{}\"", name, letter));
    return path;
}

void FieldPath::Write(const BoundField& a_field, Vec4 a_channels) const
{
    Vec4 channels = a_channels;
    if (channel) {
        // The other channels are read back first, so they keep their present values.
        channels = a_field.Channels();
        channels[*channel] = a_channels.x;
    }
    a_field.SetChannels(channels);
}

} // namespace cb
