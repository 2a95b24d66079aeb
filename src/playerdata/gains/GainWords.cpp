/*
 * Translates the server's words for gains, origins and rarities into enumerators. Each table pairs
 * a text with its meaning, and Meaning looks a word up by its exact text. The parsers for types
 * and origins test prefixes first, since such words carry a tail that a table cannot list.
 */
#include "engine/base/Format.h"
#include "engine/base/Lists.h"
#include "playerdata/gains/GameUtility.h"

#include <span>

namespace cb {
namespace {

template <class E>
struct Word {
    std::string_view text;
    E meaning;
};

// Several words may share one meaning. The lookup is case-sensitive, so "cardPiece" and
// "cardpiece" need an entry each.
constexpr Word<EGainType> kTypes[] = {
    {"avatarFrame", EGainType::AvatarFrame},
    {"frame", EGainType::AvatarFrame},
    {"avatarPortrait", EGainType::AvatarPortrait},
    {"portrait", EGainType::AvatarPortrait},
    {"card", EGainType::Card},
    {"cardPiece", EGainType::CardPiece},
    {"cardpiece", EGainType::CardPiece},
    {"chest", EGainType::Chest},
    {"xp", EGainType::Experience},
    {"league", EGainType::League},
    {"level", EGainType::Level},
    {"mojo", EGainType::Mojo},
    {"newRewardCalendar", EGainType::NewRewardCalendar},
    {"newTimeline", EGainType::NewTimeline},
    {"shopProduct", EGainType::ShopProduct},
    {"product", EGainType::ShopProduct},
    {"thune", EGainType::Thune},
    {"ticket", EGainType::Ticket},
    {"life", EGainType::Life},
    {"booster", EGainType::Booster},
};

constexpr Word<EGainOrigin> kOrigins[] = {
    {"leagues", EGainOrigin::Leagues},
    {"levelUp", EGainOrigin::LevelUp},
    {"match", EGainOrigin::Match},
    {"redeemedCode", EGainOrigin::RedeemedCode},
    {"rewardCalendar", EGainOrigin::RewardCalendar},
    {"starchest", EGainOrigin::RewardChestStory},
    {"share", EGainOrigin::Share},
    {"shop", EGainOrigin::Shop},
    {"slottableChestStar", EGainOrigin::SlottableChestStar},
    {"story", EGainOrigin::Story},
    {"timeline", EGainOrigin::Timeline},
    {"levelReward", EGainOrigin::LevelReward},
};

constexpr Word<ERarity> kRarities[] = {
    {"rare", ERarity::Rare}, {"epic", ERarity::Epic}, {"legendary", ERarity::Legendary}};

template <class E, size_t Count>
E Meaning(const Word<E> (&a_words)[Count], std::string_view a_text)
{
    const Word<E>* word = FindBy(a_words, a_text, &Word<E>::text);
    // E{} is the enumerator of value 0, so reordering an enum changes what unknown words become.
    return word ? word->meaning : E{};
}

} // namespace

EGainType GameUtility::ParseGainType(std::string_view a_word)
{
    if (a_word.starts_with("booster_"))
        return EGainType::Booster;
    // Case is ignored for this prefix only, and the word itself is not altered for the table
    // lookup below. The prefixes include the underscore, so plain "booster" and "cardpiece" are
    // found in the table instead.
    if (ToLower(a_word).starts_with("cardpiece_"))
        return EGainType::CardPiece;
    return Meaning(kTypes, a_word);
}

EGainOrigin GameUtility::ParseGainOrigin(std::string_view a_word)
{
    // "connectionReward_3" gives ConnectionReward whatever follows the underscore; without the
    // underscore the word is unknown, as kOrigins has no entry for it.
    return a_word.starts_with("connectionReward_") ? EGainOrigin::ConnectionReward : Meaning(kOrigins, a_word);
}

ERarity GameUtility::ParseRarity(std::string_view a_word)
{
    return Meaning(kRarities, a_word);
}

EGuaranteeType GameUtility::ParseGuaranteeType(std::string_view)
{
    return EGuaranteeType::Rarity;
}

} // namespace cb
