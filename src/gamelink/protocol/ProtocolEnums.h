// The enumerations and bit sets whose numbers travel in the game protocol.
#pragma once

#include <cstdint>
#include <type_traits>

namespace cb {

// Numbered by position, from Finished at 0 to Cinematic at 5. Inserting a name before another
// renumbers those after it and changes the protocol. A value-initialised state is Finished.
enum class EMatchState : uint8_t { Finished, InProgress, Lobby, Starting, Waiting, Cinematic };

// Why a card could not be played.
enum class EErrorID : uint8_t {
    CardNotAvailableYet,
    InsideObstacle,
    InvalidCardID,
    MatchNotStarted,
    NotEnoughIncome,
    OutsideSpawnZone,
    OutsideUsageRange,
    PopMax,
};

enum class EEntityAnimationId : uint8_t {
    Attack,
    Walk,
    Idle,
    Generic01,
    Generic02,
    Generic03,
    TransitionInAttack,
    TransitionOutAttack,
};

enum class EPingEmojiType : uint8_t { Defense, Ping, Attack };

enum class ECameraMode : uint8_t { ManualHeight, ManualWidth, FitInArea, EnvelopeArea };

// Each option is its own bit, so one byte carries a combination: 12 is SpawnRestricted with
// Spectator.
enum class EPlayerOption : uint8_t {
    None = 0,
    DebugSteeringInfo = 1,
    DebugPathfindingInfo = 2,
    SpawnRestricted = 4,
    Spectator = 8,
    Lost = 16,
};

enum class EGameTypeFlags : uint16_t {
    None = 0,
    ClassicScorePanel = 1,
    NoScorePanel = 2,
    InfernalMachineScorePanel = 4,
    DraggableCameraEnabled = 8,
};

enum class ESpawnFlag : uint8_t {
    None = 0,
    Spell = 1,
    Unit = 2,
    Tower = 4,
    BoosterSpell = 8,
    BoosterTower = 16,
    BoosterUnit = 32,
};

// The underlying type decides how many bytes a bare field takes, here two. The highest bit, 8192,
// would not fit in one byte.
enum class EEntityMask : uint16_t {
    None = 0,
    AttackObjective = 1,
    DefenseObjective = 2,
    Interactive = 4,
    StarGain = 8,
    StarLoss = 16,
    Victory = 32,
    Defeat = 64,
    PointsGain = 128,
    PointsLoss = 256,
    ZoneUpdate = 512,
    IncomeGain = 1024,
    TimeGain = 2048,
    HalfStarGain = 4096,
    HalfStarLoss = 8192,
};

enum class EAuraVisualFlags : uint32_t {
    None = 0,
    Haste = 1,
    StunConfuse = 2,
    StunSeduction = 4,
    Sleep = 8,
    Slow = 16,
    Shield = 32,
    BuffDamage = 64,
    DebuffDamage = 128,
    DamageOverTime = 256,
    ToAttack = 512,
    ToDefend = 1024,
    ToAttackBoss = 2048,
};

enum class EDamageType : uint32_t {
    None = 0,
    Decay = 1,
    Heal = 2,
    Damage = 4,
    RangePistol = 8,
    Aoe = 16,
    ResetDecay = 32,
    ServerOnly = 64,
    RangeRifle = 128,
    RangeTech = 256,
    RangeWhip = 512,
    RangeLasso = 1024,
};

// Names the bit sets one by one, so the operators below stay unavailable to numbered enumerations
// such as EErrorID. A new bit set must be added here, and needs a None of value 0 for HasAny.
template <class T>
concept ProtocolBits =
    std::is_same_v<T, EPlayerOption> || std::is_same_v<T, EGameTypeFlags> || std::is_same_v<T, ESpawnFlag> ||
    std::is_same_v<T, EEntityMask> || std::is_same_v<T, EAuraVisualFlags> || std::is_same_v<T, EDamageType>;

template <ProtocolBits T>
constexpr T operator|(T a_left, T a_right)
{
    // A scoped enumeration has no bit operators of its own. uint32_t is as wide as the widest set
    // listed above, so no bit is lost.
    return static_cast<T>(static_cast<uint32_t>(a_left) | static_cast<uint32_t>(a_right));
}

template <ProtocolBits T>
constexpr T operator&(T a_left, T a_right)
{
    return static_cast<T>(static_cast<uint32_t>(a_left) & static_cast<uint32_t>(a_right));
}

template <ProtocolBits T>
constexpr bool HasAll(T a_set, T a_bits)
{
    // True for an empty a_bits. With a set of 12 and bits of 10, the common part is 8, so this is
    // false while HasAny is true.
    return (a_set & a_bits) == a_bits;
}

template <ProtocolBits T>
constexpr bool HasAny(T a_set, T a_bits)
{
    // False for an empty a_bits, whatever the set holds.
    return (a_set & a_bits) != T::None;
}

template <ProtocolBits T>
constexpr T Without(T a_set, T a_bits)
{
    // The complement also sets bits above a narrow type, but the AND with a_set clears them before
    // the cast. Taking 8 from 12 leaves 4; bits not in the set change nothing.
    return static_cast<T>(static_cast<uint32_t>(a_set) & ~static_cast<uint32_t>(a_bits));
}

} // namespace cb
