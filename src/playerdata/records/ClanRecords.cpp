/*
 * Converts blazon colours between bytes from 0 to 255 and the float channels of Color, where 255
 * corresponds to 1.0.
 */
#include "playerdata/records/ClanRecords.h"

namespace cb {

Color BlazonRecord::ByteColor::ToColor() const
{
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

BlazonRecord::ByteColor BlazonRecord::ByteColor::FromColor(const Color& a_color)
{
    // A channel of 0.5 gives 127.5 and is stored as 127.
    const auto toByte = [](float a_channel) { return static_cast<uint8_t>(static_cast<int>(a_channel * 255.0f)); };
    return {toByte(a_color.r), toByte(a_color.g), toByte(a_color.b), toByte(a_color.a)};
}

} // namespace cb
