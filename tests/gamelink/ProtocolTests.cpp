// Client and server share one codec, so only bytes written out by hand can show that it is the right one.
#include "gamelink/protocol/Messages.h"
#include "gamelink/protocol/WireReader.h"

#include <gtest/gtest.h>

#include <random>

namespace cb {
namespace {

using Bytes = std::vector<uint8_t>;

// Spaces only group the digits. Two digits make a byte, so "ac02 07" gives ac 02 07.
Bytes FromHex(std::string a_hex)
{
    std::erase(a_hex, ' ');
    Bytes bytes;
    for (size_t i = 0; i < a_hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(a_hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Pairs what the codec writes for a message with the bytes spelled out by hand. Encoding happens
// on construction, so a message that cannot be encoded throws while the table is built.
struct Layout {
    Layout(const auto& a_message, const std::string& a_hex) : written(EncodePacket(a_message)), expected(FromHex(a_hex))
    {}

    Bytes written;
    Bytes expected;
};

// Decodes a packet and encodes the result again. The opcode in the first byte picks the message
// type, and the client's list is tried only when the server's does not know it. An opcode in
// neither gives an empty result, an empty packet makes at() throw, and unreadable bytes throw
// WireError.
Bytes Rewritten(const Bytes& a_packet)
{
    Bytes result;
    const auto rewrite = [&]<class Message>() { result = EncodePacket(DecodePacket<Message>(a_packet)); };
    ServerMessages::Visit(a_packet.at(0), rewrite) || ClientMessages::Visit(a_packet.at(0), rewrite);
    return result;
}

// 300 is "ac02" as a varint and "012c" in two bytes, which tells the two forms apart.
const Vec2 p(1, 2);
const Vec2 q(3, 4);
// The floats 1 to 4 as big-endian IEEE singles. P and Q below are the points p and q, x before y.
const std::string f1 = " 3f800000 ";
const std::string f2 = " 40000000 ";
const std::string f3 = " 40400000 ";
const std::string f4 = " 40800000 ";
const std::string P = f1 + f2;
const std::string Q = f3 + f4;
// Bit 35 lies beyond 32 bits, so a time cut to those would come out as 0. As a varint it is five
// groups of seven zero bits, 80 each, and then 01.
constexpr uint64_t kLate = 1ULL << 35;
const std::string late = " 808080808001 ";

// The digits fix the sizes: 48 make 24 bytes of nonce and 4096 make 2048 bytes of token data.
// Neither has a length in front.
template <class Message>
Layout AuthLayout(const std::string& a_opcode)
{
    Message message;
    message.expireTimestamp = kLate;
    message.nonce.fill(0x11);
    message.tokenPrivateData.fill(0x22);
    return {message, a_opcode + late + std::string(48, '1') + std::string(4096, '2')};
}

// Neighbours such as 300 and 301 differ, so fields that change places show up in the bytes.
Layout MatchDataLayout()
{
    const stc_MatchData match{
        .initialScore = -2,
        .teamId = 1,
        .guid = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
        .baseIncomeRegeneration = 400,
        .tickDuration = 50,
        .mapWidth = 300,
        .mapHeight = 301,
        .mapLayer = 3,
        .cameraAreas = {{p, 300, 301, {3}, 1, q, true, false, true, 4, 5, 6, 7, ECameraMode::FitInArea}},
        .borderedAreas = {{p, 3, 4}},
        .visibilityTileSize = 1,
        .visibilityGridWidth = 2,
        .visibilityGridHeight = 3,
        .visibilityGridOffset = q,
        .gamemode = "a",
        .scoreUnit = 7,
        .mapTemplateName = "b",
        .match = "c",
        .teams = {{"a", {{"b", "c", 300}}}},
        .actionAreas = {{300, p, 3, ESpawnFlag::Tower, 1, {{p, 3}}, {{q, 1, 2}}, {{{p, q}}}}},
        .staticColliders = {{p, {3}}},
        .gameTypeFlags = EGameTypeFlags::DraggableCameraEnabled,
        .widgetsInitOptions = {true, false, true, 2},
        .visualIds = {{"d"}},
        .colliderDataList = {{{{q, {1, 2}}}}},
        .hasLobby = true,
        .displayStats = false,
        .displayRewards = true,
        .enabledBoosters = {{"e"}}};
    // Widths differ from field to field: the score -2 is the four bytes fffffffe, 400 is 0190 in
    // two, and the map's 300 is the varint ac02. The guid has no count, but lists do: 01 before
    // the teams, yet 0001 before the visuals, whose string 0164 is a length of 1 and the letter d.
    return {match, "5d fffffffe 01 000102030405060708090a0b0c0d0e0f 0190 0032 ac02 ad02 03"
                   "01" +
                       P + "ac02 ad02 01" + f3 + "01" + Q + "01 00 01 04 05 06 07 02" +    // camera areas
                       "01" + P + f3 + f4 + "0001 0002 0003" + Q + "0161 0007 0162 0163" + // up to the match's name
                       "01 0161 01 0162 0163 ac02" +                                       // teams
                       "01 ac02" + P + f3 + "04 01 01" + P + f3 + "01" + Q + P + "01 02" + P + Q + // action areas
                       "01" + P + "01" + f3 + "0008 01 00 01 02 0001 0164" +                       // up to the visuals
                       "01 01" + Q + "02" + P + "01 00 01 01 0165"};
}

// Each entry sets a message against its bytes, opcode first and then the fields in the order they
// are sent. A new message needs an entry here, or the opcode count in EveryMessageHasItsLayout
// comes out short.
std::vector<Layout> AllLayouts()
{
    using enum EEntityAnimationId;
    // Some entries settle what others leave open. A list of 128 has the varint count 8001 in
    // stc_CardSpawnSuccess but the single byte 80 in stc_StartOvertime. stc_SwapVisual writes 300
    // both ways, ac02 and then 012c. Damage types are varints, 8001 for 128 and 8008 for 1024,
    // while entity masks take two plain bytes. In stc_Version é stays UTF-8 and its length 02
    // counts bytes; cts_Command and cts_MatchCreateRequest turn a character outside ASCII into one
    // 3f.
    return {
        {stc_AuthSuccess{}, "83"},
        {stc_AuthFailure{{}, 4}, "46 04"},
        {stc_Pong{}, "26"},
        {stc_TimeSyncResp{{}, 3, 300}, "74 0003 ac02"},
        {stc_Version{{}, "é"}, "f7 02c3a9"},
        {stc_FatalError{{}, "ab"}, "2d 026162"},

        {stc_WaitForReady{}, "a2"},
        {stc_WaitForResume{}, "1f"},
        {stc_MatchStateUpdate{{}, EMatchState::Cinematic, kLate}, "01 05" + late},
        {stc_OptionUpdate{{}, EPlayerOption::Spectator | EPlayerOption::Lost}, "52 18"},
        {stc_SkipCinematicStatus{{}, "a"}, "e1 0161"},
        {stc_UpdateTeamScore{{}, {{1, -2}}}, "c8 01 01 fffffffe"},
        {stc_MatchSummary{{}, kLate, {{1, "a", 300, 301, 302, 303, 2}}, {1, 0}},
         "dd" + late + "01 01 0161 ac02 ad02 ae02 af02 02 02 01 00"},
        {stc_PlayerSummary{{}, 1, 65535, -2, 4, 5, {{"a", 6}}, 7, 8, 9, 300, 301, 302, 303, 2, "b"},
         "02 0001 ffff fffe 0004 0005 01 0161 0006 07 00000008 00000009 ac02 ad02 ae02 af02 02 0162"},
        MatchDataLayout(),

        {stc_UpdatePlayerInfo{{}, 1, "a", "b", "c", "d", {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, 1, 2, 3}},
         "1c 01 0161 0162 0163 0164 01020304 05060708 090a0b0c 0001 0002 0003"},
        {stc_UpdatePlayerStatus{{}, 2, 1}, "75 02 01"},
        {stc_UpdatePlayerHand{{}, {{"a", 3, 4}}, 2}, "db 01 0161 03 04 02"},
        {stc_SpectatePlayer{{}, 2}, "7f 02"},
        {stc_CardSpawn{{}, 1, 2, {300}, p}, "81 01 02 01 ac02" + P},
        {stc_CardSpawnSuccess{{}, 7, std::vector<uint32_t>(128, 0x11)}, "0f 07 8001" + std::string(256, '1')},
        {stc_CardSpawnReject{{}, 9, EErrorID::PopMax}, "05 09 07"},
        {stc_EnableCardCooldown{{}, 1}, "22 01"},
        {stc_SetIncome{{}, 4, kLate}, "aa 04" + late},
        {stc_UpdateIncomeRecoveryFactor{{}, 1, 2, 3, kLate}, "da" + f1 + f2 + "03" + late},
        {stc_UpdateCooldownRecoveryFactor{{}, 1, 2, kLate}, "a5" + f1 + f2 + late},

        {stc_CreateEntities{
             {}, 200, {{300, EEntityMask::Victory, 2, kLate, 301, 302, 1, 303, 304, 3, 4, p, 3, 4, 5, 6, Idle, 1, 2}}},
         "61 c8 01 ac02 0020 02" + late + "ad02 ae02 01 af02 b002 03 04" + P + Q + "0005 0006 02" + P},
        {stc_DeleteEntities{{}, 200, {300, 1}}, "33 c8 02 ac02 01"},
        {stc_EntitiesMovement{{}, 200, {{300, p, 3}}}, "67 c8 01 ac02" + P + f3},
        {stc_EntitiesMovementEnd{{}, 200, {{300, p, 3}}}, "4d c8 01 ac02" + P + f3},
        {stc_EntitiesSpeedUpdate{{}, 200, {{300, 1, 2}}}, "06 c8 01 ac02" + f1 + f2},
        {stc_EntitiesAnimation{{}, 200, {{300, TransitionOutAttack}}}, "d9 c8 01 ac02 07"},
        {stc_EntitiesAuraVisualUpdate{{}, 200, {{300, EAuraVisualFlags::ToAttackBoss}}}, "d0 c8 01 ac02 8010"},
        {stc_EntitiesUpdateOwnership{{}, 200, {{300, 255}}}, "9f c8 01 ac02 ff"},
        {stc_EntityFlagUpdate{{}, 200, 300, EEntityMask::HalfStarLoss}, "3f c8 ac02 2000"},
        {stc_EntityFocus{{}, 200, 300, 301}, "bb c8 ac02 ad02"},
        {stc_HealthUpdate{{}, 200, {{300, 301, EDamageType::RangeLasso, 1}}}, "de c8 01 ac02 ad02 8008" + f1},
        {stc_DeferredDamageUpdate{{}, {{300, 301, 2, 3, EDamageType::RangeRifle, 1}}, kLate},
         "b3 01 ac02 ad02 0002 0003 8001 01" + late},
        {stc_SwapVisual{{}, 200, 300, 300}, "10 c8 ac02 012c"},
        {stc_SetRallyPoint{{}, 200, 300}, "31 c8 ac02"},

        {stc_LaunchProjectile{{}, 200, 1, 2, p, q}, "09 c8 0001 0002" + P + Q},
        {stc_LaunchProjectileOnTarget{{}, 200, 1, 2, p, 300, q}, "8c c8 0001 0002" + P + "ac02" + Q},
        {stc_PlayFX{{}, 200, 300, p}, "23 c8 012c" + P},
        {stc_PlayFXFor{{}, 300, p, kLate}, "a0 012c" + P + late},
        {stc_PlayScoreFX{{}, 200, -100, p}, "e6 c8 ff9c" + P},
        {stc_PlayFeedback{{}, 200, 1}, "24 c8 01"},
        {stc_PingMap{{}, p, EPingEmojiType::Attack}, "b0" + P + "02"},
        {stc_StartOvertime{{}, std::vector<uint32_t>(128, 0x11)}, "0a 80" + std::string(256, '1')},
        {stc_UpdateEnabledActionAreas{{}, {300}, {1, 2}}, "9c 01 ac02 02 01 02"},
        {stc_WaveFollowingUpdate{{}, {{7, 3}}, kLate}, "cc 01 07 03" + late},
        {stc_WaveSpawningNotification{{}, {{p, 3, 9}}, {{300}}, kLate}, "b6 01" + P + f3 + "09 01 ac02" + late},

        {stc_CreateTimer{{}, 1, 300, 2, 3}, "73 01 ac02 02 03"},
        {stc_StartTimer{{}, 2, kLate}, "60 02" + late},
        {stc_PauseTimer{{}, 2, kLate}, "5c 02" + late},
        {stc_DeleteTimer{{}, 2}, "19 02"},
        {stc_UpdateTimerStyle{{}, 2, 3, 300}, "94 02 03 012c"},
        {stc_DisplayGameMessage{{}, "a", {{3, 300, "b"}}}, "ea 0161 01 03 012c 0162"},
        {stc_DisplayInGameMessage{{}, "a", 300, 2, {{"b"}}}, "70 0161 ac02 02 01 0162"},
        {stc_ShakeCamera{{}, {1, 2}}, "50 02" + P},
        {stc_RelocateCamera{{}, p, 3}, "85" + P + "03"},
        {stc_PlayCameraAnim{{}, 3}, "f2 03"},
        {stc_UpdateCameraAnimations{{}, {200, 4}}, "5f 02 c8 04"},
        {stc_UpdateCinematic{{}, 3}, "84 03"},

        {stc_DisplayDebugMessage{{}, "a"}, "7e 0161"},
        {stc_CommandAnswer{{}, "a", 0x11223344}, "1b 000161 11223344"},
        {stc_DebugServerTime{{}, kLate, 200}, "62" + late + "c8"},
        {stc_DebugAssociateSpawnerWithPlayer{{}, 300}, "82 ac02"},
        {stc_DebugDrawCollidersResponse{{}, {{p, 3, 4}}, {{{p, q}}}, {{3, p, q}}, 4},
         "2c 0001" + P + Q + "0001 0002" + P + Q + "0001" + f3 + P + Q + f4},
        {stc_DebugDrawPathfindingGridResponse{{}, p, 2, 1, 3, {{200}, {9}}}, "4b" + P + "0002 0001" + f3 + "02 c8 09"},
        {stc_DebugPathfindingUpdate{{}, {{{{p}, {q}}}}}, "ba 0001 02" + P + Q},
        {stc_DebugSteeringUpdate{{}, {{300, p, q, {2, 1}, {4, 3}}}}, "9e 01 ac02" + P + Q + f2 + f1 + f4 + f3},

        AuthLayout<cts_AuthWithGameToken>("fe"),
        AuthLayout<cts_AuthWithSpectatorToken>("fd"),
        AuthLayout<cts_AuthWithAdminToken>("be"),
        {cts_Ping{}, "c7"},
        {cts_TimeSyncReq{{}, 5}, "e8 0005"},
        {cts_TimeSyncFinished{}, "a1"},
        {cts_Ready{}, "d8"},
        {cts_SkipCinematic{}, "08"},
        {cts_Resume{}, "99"},
        {cts_SpawnCard{{}, 1, 7, 2, {p}, q}, "34 01 07 02 01" + P + Q},
        {cts_PingMapRequest{{}, p, EPingEmojiType::Ping}, "5a" + P + "01"},
        {cts_ClickEntity{{}, 300, 0}, "6c ac02 00"},
        {cts_PlayerOption{{}, 1, 0}, "17 01 00"},
        {cts_DebugDrawColliders{}, "cd"},
        {cts_DebugDrawPathfindingGrid{}, "03"},
        {cts_Wipe{}, "47"},
        {cts_Command{{}, "aéb"}, "5e 0003 613f62"},
        {cts_MatchCreateRequest{{}, 1, 2, "€"}, "78 01 02 013f"},
        {cts_PlayerReactionRequest{{}, 1, 2}, "32 01 02"},
        {cts_SelectCard{{}, 2, "a"}, "c6 02 0161"},
        {cts_SelectHand{{}, 2}, "e7 02"},
    };
}

TEST(Protocol, EveryMessageHasItsLayout)
{
    std::set<uint8_t> opcodes;
    for (const Layout& layout : AllLayouts()) {
        SCOPED_TRACE(static_cast<int>(layout.expected[0]));
        opcodes.insert(layout.expected[0]);
        EXPECT_EQ(layout.written, layout.expected);

        Bytes padded = layout.expected;
        // The reader ignores a surplus byte at the end, so rewriting must give back the layout
        // without it. This also tests decoding, since it starts from the bytes written by hand.
        padded.push_back(0xee);
        EXPECT_EQ(Rewritten(padded), layout.expected);
    }
    // The set keeps an opcode once, so a message with no entry, or two messages with one opcode,
    // leave it smaller than the two lists together.
    EXPECT_EQ(opcodes.size(), ServerMessages::kCount + ClientMessages::kCount);
}

TEST(Protocol, EveryTruncationIsAReadFailure)
{
    for (const Layout& layout : AllLayouts()) {
        // pop_back runs before the check, so 46 04 is tried as 46 alone and a layout of one byte
        // is not tried at all. On an empty packet Rewritten would throw something other than
        // WireError.
        for (Bytes bytes = layout.expected; bytes.pop_back(), !bytes.empty();)
            ASSERT_THROW(Rewritten(bytes), WireError) << +bytes[0] << " cut to " << bytes.size();
    }
}

TEST(Protocol, DamagedPacketsAreReadOrRefusedAndNothingElse)
{
    // A fixed seed gives the same damage on every run, so a failure can be repeated.
    std::mt19937 random(1);
    for (const Layout& layout : AllLayouts()) {
        // Byte 0 is spared below, so the opcode still names the same message. With only that byte
        // there is nothing to damage, and the remainder would divide by zero.
        for (int round = 0; round < 200 && layout.expected.size() > 1; ++round) {
            Bytes bytes = layout.expected;
            for (int flips = 0; flips < 3; ++flips)
                bytes[1 + random() % (bytes.size() - 1)] = static_cast<uint8_t>(random());
            try {
                // The damaged bytes need not come back as they were: a count that became smaller
                // leaves bytes over, which the first rewrite drops. What it writes must be stable,
                // though, so the second is compared with the first.
                const Bytes once = Rewritten(bytes);
                ASSERT_EQ(Rewritten(once), once);
            } catch (const WireError&) {
            }
        }
    }
}

TEST(Protocol, ACountBeyondTheBytesAllocatesNothing)
{
    // The second has a byte for each of its three items, but an item takes thirteen.
    for (const char* hex : {"c8 ffffffff0f 01", "c8 03 01 02 03"}) {
        // No opcode here, since the reader is called directly: c8 is the first field and the count
        // follows. ffffffff0f claims 4294967295 items with one byte left. An item's thirteen bytes
        // are at least one for the varint id, eight for the position and four for the last float.
        const Bytes body = FromHex(hex);
        WireReader reader(body);
        stc_EntitiesMovement message;
        EXPECT_THROW(reader(message), WireError);
        // Zero capacity shows that the count was refused before memory was reserved for it.
        EXPECT_EQ(message.movements.capacity(), 0u);
    }
}

template <class T>
void ExpectVarint(T a_value, const char* a_hex)
{
    WireWriter writer;
    writer(Varint(a_value));
    const Bytes bytes = writer.Take();
    EXPECT_EQ(bytes, FromHex(a_hex));

    T read = 0;
    WireReader reader(bytes);
    reader(Varint(read));
    EXPECT_EQ(read, a_value);
}

TEST(Protocol, VarintsReachTheEndsOfTheirTypesAndNoFurther)
{
    // Seven bits go in each byte, lowest first, so 65535 is two full groups, ff ff with the high
    // bit for more to come, and the two bits left, 03.
    ExpectVarint<uint16_t>(65535, "ffff03");
    ExpectVarint<uint32_t>(127, "7f");
    ExpectVarint<uint32_t>(0xffffffff, "ffffffff0f");
    ExpectVarint<uint64_t>(1ULL << 63, "80808080808080808001");
    // Signed values alternate around zero, 0 -1 1 -2 2 becoming 0 1 2 3 4, so -32768 gives the
    // same bytes as 65535 above.
    ExpectVarint<int16_t>(-32768, "ffff03");
    ExpectVarint<int32_t>(-2, "03");
    ExpectVarint<int64_t>(2, "04");

    // Both values are zero, yet refused for their length: the first takes six bytes where 32 bits
    // need five at most. The second is a 64-bit time.
    EXPECT_THROW(Rewritten(FromHex("82 808080808000")), WireError);
    EXPECT_THROW(Rewritten(FromHex("60 02 8080808080808080808000")), WireError);
}

TEST(Protocol, WhatDoesNotFitItsCountIsNotWritten)
{
    // Both counts are one byte, which ends at 255; cut to that byte, 256 would be written as 0
    // with all the items still behind it.
    EXPECT_THROW(EncodePacket(cts_SpawnCard{.positions = std::vector<Vec2>(256)}), WireError);
    EXPECT_THROW(EncodePacket(stc_Version{.version = std::string(256, 'a')}), WireError);
}

} // namespace
} // namespace cb
