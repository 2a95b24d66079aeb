/*
 * Pins the binary layout of a game token: blocks of zeros with a few bytes set are encoded as
 * base64 and read back by GameToken::Parse. One test finds each field at its offset for both
 * address versions, the other gets no token from a wrong size, version or text.
 */
#include "gamelink/GameToken.h"

#include <gtest/gtest.h>
#include <sodium.h>

namespace cb {
namespace {

std::optional<GameToken> Parse(const std::map<size_t, uint8_t>& a_bytesAt, size_t a_size = 2304)
{
    std::vector<uint8_t> bytes(a_size);
    for (const auto& [offset, byte] : a_bytesAt)
        bytes[offset] = byte;
    // Room enough: 2304 bytes become 3072 characters and a closing zero.
    std::vector<char> text(4000);
    return GameToken::Parse(
        sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL));
}

TEST(GameToken, FieldsLieAtTheirOffsets)
{
    // Numbers are big-endian: byte 23 is the last but one of the expiration, so 4 there reads as
    // 0x400, and 0x1f, 0x90 make port 8080.
    const GameToken four = Parse({{7, 1},
                                  {8, 2},
                                  {16, 3},
                                  {23, 4},
                                  {25, 5},
                                  {49, 4},
                                  {50, 10},
                                  {53, 42},
                                  {54, 0x1f},
                                  {55, 0x90},
                                  {56, 6},
                                  {88, 7},
                                  {120, 8},
                                  {2167, 9}})
                               .value();
    EXPECT_EQ(std::tie(four.protocolId, four.versionInfo, four.creationTimestamp, four.expirationTimestamp),
              std::tuple(1u, 2, 3u, 0x400u));
    EXPECT_EQ(std::tie(four.serverAdress, four.serverPort), std::tuple("10.0.0.42", 8080));
    EXPECT_EQ(std::tie(four.nonce[0], four.ctsKey[0], four.stcKey[0], four.ptData[0], four.ptData[2047]),
              std::tuple(5, 6, 7, 8, 9));

    // An IPv6 address takes 16 bytes instead of 4, so all that follows moves by 12: the port ends
    // at 67, ctsKey starts at 68 and ptData ends at 2179.
    const GameToken six = Parse({{49, 6}, {50, 0x20}, {51, 0x01}, {65, 1}, {67, 80}, {68, 6}, {2179, 9}}).value();
    EXPECT_EQ(std::tie(six.serverAdress, six.serverPort, six.ctsKey[0], six.ptData[2047]),
              std::tuple("2001::1", 80, 6, 9));
}

TEST(GameToken, AnythingElseIsRefused)
{
    // The version is a good one here, so the size alone, one byte off either way, causes the
    // refusal.
    EXPECT_FALSE(Parse({{49, 4}}, 2303));
    EXPECT_FALSE(Parse({{49, 4}}, 2305));
    EXPECT_FALSE(Parse({{49, 5}}));
    EXPECT_FALSE(GameToken::Parse("not base64!"));
    EXPECT_FALSE(GameToken::Parse({}));
}

} // namespace
} // namespace cb
