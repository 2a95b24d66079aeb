/*
 * Applies rewards, payments and the passing of time to one account, and records what was gained
 * for the client. Grant passes a list to GrantEach, and GrantOne picks the handling by the kind of
 * each reward. A chest leads back to GrantEach, so rewards can nest, while cards and pieces call
 * each other to keep ownership and pieces in step. The constructor brings the lives up to date
 * first, and everything after it uses that same instant.
 */
#include "tools/server/rules/Player.h"

#include "engine/base/Json.h"
#include "engine/base/Random.h"
#include "tools/server/http/Request.h"

namespace cb::server {

namespace {

// Indexed by CardRules::rarity, so the order matters. The data of a guarantee is compared with
// these words.
constexpr std::array<std::string_view, 4> kRarities = {"common", "rare", "epic", "legendary"};

// "25", or one of "10-20".
int DrawAmount(const std::string& a_data)
{
    // The search starts at 1 so that a minus sign is not taken for the dash of a range: "-1" gives
    // -1. In "10-20" stoi stops at the dash and reads 10.
    const size_t dash = a_data.find('-', 1);
    const int least = std::stoi(a_data);
    return dash == std::string::npos ? least : Random::Integer(least, std::stoi(a_data.substr(dash + 1)) + 1);
}

// The value of a gain is text, so a whole record goes in as JSON written into that string.
Value MakeRecordGain(std::string_view a_type, Value::Members a_record)
{
    return MakeGain(a_type, WriteJson(Value::MakeObject(std::move(a_record))));
}

void AddOnce(std::vector<std::string>& a_list, const std::string& a_name)
{
    if (!Contains(a_list, a_name))
        a_list.push_back(a_name);
}

} // namespace

Value MakeGain(std::string_view a_type, std::string a_value)
{
    return Value::MakeObject({{"type", a_type}, {"value", std::move(a_value)}});
}

Player::Player(const Rules& a_rules, Account& a_account, Seconds a_now) : rules(a_rules), account(a_account), now(a_now)
{
    // With 1 life of 5, the next due at 100, an interval of 60 and the time at 230, lives return
    // at 100, 160 and 220. That leaves 4 lives and the next due at 280, so the part of the
    // interval already waited is kept.
    for (; account.lives < rules.general.maxLives && account.nextLifeAt <= now; ++account.lives)
        account.nextLifeAt += rules.general.lifeInterval;
}

Seconds Player::NextLifeIn() const
{
    // With full lives nextLifeAt may be long past, so the full interval is given instead.
    return account.lives < rules.general.maxLives ? account.nextLifeAt - now : rules.general.lifeInterval;
}

void Player::LoseLife()
{
    // Must come before the life is taken. From full lives it starts a fresh interval; otherwise it
    // leaves the running countdown as it was. Taken the other way round, the first loss would use
    // an outdated time.
    account.nextLifeAt = now + NextLifeIn();
    account.lives = std::max(0, account.lives - 1);
}

// Gives the account's own counter, so that Pay can subtract through it; it can be const because
// the account is held by reference.
int& Player::Balance(const std::string& a_currency) const
{
    if (a_currency != "thune" && a_currency != "mojo")
        throw DataError("\"" + a_currency + "\" is not a currency");
    return a_currency == "thune" ? account.thune : account.mojo;
}

bool Player::CanPay(const Price& a_price) const
{
    return Balance(a_price.type) >= a_price.value;
}

void Player::Pay(const Price& a_price)
{
    Require(CanPay(a_price), 400, "NotEnoughCurrency");
    Balance(a_price.type) -= a_price.value;
}

bool Player::UseBooster(const std::string& a_name)
{
    if (StockOf(a_name) <= 0)
        return false;
    // The stock itself stays as it is until this entry is granted; StockOf counts it in the
    // meantime.
    account.pending.push_back({"match", {{"booster_" + a_name, "-1"}}});
    return true;
}

int Player::StockOf(const std::string& a_booster) const
{
    int stock = account.boosters.contains(a_booster) ? account.boosters.at(a_booster) : 0;
    // With 3 in the books and one "-1" pending, 2 are left. Without this sum, a booster already
    // used could be used again before the next claim.
    for (const PendingRewards& held : account.pending) {
        for (const Reward& reward : held.rewards)
            stock += reward.type == "booster_" + a_booster ? std::stoi(reward.data) : 0;
    }
    return stock;
}

Value Player::Grant(const Rewards& a_rewards, std::string_view a_origin)
{
    // Read before anything is granted, so that xp from nested chests counts too. Rising from level
    // 3 to 5 gives one "level" line, with 5.
    const int levelBefore = Level();
    Value gains = GrantEach(a_rewards);
    if (Level() > levelBefore)
        gains.Append(MakeGain("level", std::to_string(Level())));
    return Value::MakeObject({{"gains", std::move(gains)}, {"origin", a_origin}});
}

// Starts a new list on each call, which keeps a chest's contents apart from the gains around it. A
// chest must not contain itself, even through another, or this would not end.
Value Player::GrantEach(const Rewards& a_rewards)
{
    Value gains = Value::MakeArray();
    for (const Reward& reward : a_rewards)
        GrantOne(reward, gains);
    return gains;
}

void Player::GrantOne(const Reward& a_reward, Value& a_gains)
{
    // "booster_Posse" is a booster whose subject is "Posse".
    const size_t underscore = a_reward.type.find('_');
    // Without an underscore the kind is the whole type and the subject is empty. Later underscores
    // stay in the subject.
    const std::string kind = a_reward.type.substr(0, underscore);
    const std::string subject = underscore == std::string::npos ? "" : a_reward.type.substr(underscore + 1);

    if (kind == "chest") {
        GrantChest(a_reward.data, a_gains);
    } else if (kind == "card") {
        GrantCard(a_reward.data, a_gains);
    } else if (kind == "cardpiece" && a_reward.guarantees.empty()) {
        // Without a subject the card is drawn by weight, as no rarity is asked for.
        GrantPieces(subject.empty() ? DrawCard({}).name : subject, DrawAmount(a_reward.data), a_gains);
    } else if (kind == "cardpiece") {
        // Each guarantee draws its own card and its own amount: "rare" and "epic" with data "5"
        // give two draws of 5 pieces.
        for (const Reward& guarantee : a_reward.guarantees)
            GrantPieces(DrawCard(guarantee.data).name, DrawAmount(a_reward.data), a_gains);
    } else if (kind == "booster") {
        // Can be negative: the "-1" queued by UseBooster lowers the stock here.
        const int count = DrawAmount(a_reward.data);
        account.boosters[GetIn(rules.boosters, subject).name] += count;
        a_gains.Append(MakeRecordGain(kind, {{"booster", subject}, {"value", count}}));
    } else if (kind == "league") {
        const int points = DrawAmount(a_reward.data);
        account.leagues[GetIn(rules.leagues, subject).guid].points += points;
        a_gains.Append(MakeRecordGain(kind, {{"leagueGuid", subject}, {"points", points}}));
    } else if (kind == "portrait" || kind == "frame") {
        // One already owned is not listed twice, but the gain is still reported.
        AddOnce(kind == "frame" ? account.frames : account.portraits, a_reward.data);
        a_gains.Append(MakeGain(kind, a_reward.data));
    } else if (kind == "shopProduct") {
        AddOnce(account.unlockedProducts, GetIn(rules.products, a_reward.data).guid);
        a_gains.Append(MakeGain(kind, a_reward.data));
    } else if (!GrantAmount(a_reward, a_gains)) {
        throw DataError("\"" + a_reward.type + "\" is not a kind of reward");
    }
}

bool Player::GrantAmount(const Reward& a_reward, Value& a_gains)
{
    // Looked up by the full type, so a subject after an underscore finds no match. The result
    // false lets GrantOne reject the type.
    const std::map<std::string_view, int*> counters = {{"thune", &account.thune},
                                                       {"mojo", &account.mojo},
                                                       {"xp", &account.xp},
                                                       {"life", &account.lives},
                                                       {"ticket", &account.timeline.tickets}};
    const auto counter = counters.find(a_reward.type);
    if (counter == counters.end())
        return false;

    // Drawn once, so that the books and the client get the same number from a range.
    const int amount = DrawAmount(a_reward.data);
    *counter->second += amount;
    a_gains.Append(MakeGain(a_reward.type, std::to_string(amount)));
    // The client starts its countdown afresh when it is given lives.
    if (a_reward.type == "life")
        account.nextLifeAt = now + rules.general.lifeInterval;
    return true;
}

void Player::GrantChest(const std::string& a_chest, Value& a_gains)
{
    const std::vector<ChestTier>& tiers = GetIn(rules.chests, a_chest).rewardsByLevel;
    // With tiers at levels 1, 5 and 10, a player at level 7 gets the one for 5. The tier is
    // settled before the contents are granted, so xp inside the chest cannot change it.
    const ChestTier* reached = &tiers.at(0);
    for (const ChestTier& tier : tiers) {
        if (tier.level <= Level())
            reached = &tier;
    }
    Value contents = GrantEach(reached->rewards);
    a_gains.Append(MakeRecordGain("chest", {{"chestType", a_chest}, {"gains", std::move(contents)}}));
}

void Player::GrantCard(const std::string& a_card, Value& a_gains)
{
    // A new card starts at level 0. For one already owned, emplace changes nothing and the card
    // turns into the pieces that its first upgrade costs, so upgradeData needs at least one entry.
    if (account.cards.emplace(GetIn(rules.cards, a_card).name, 0).second)
        a_gains.Append(MakeGain("card", a_card));
    else
        GrantPieces(a_card, GetIn(rules.cards, a_card).upgradeData.at(0).cardPiecesCost, a_gains);
}

// The first pieces of a card bring the card with them.
void Player::GrantPieces(const std::string& a_card, int a_count, Value& a_gains)
{
    // GrantCard finds the card missing and enters it, so it does not call back here. The card's
    // gain thus comes before that of its pieces.
    if (!account.cards.contains(a_card))
        GrantCard(a_card, a_gains);
    account.pieces[a_card] += a_count;
    a_gains.Append(MakeRecordGain("cardPiece", {{"card", a_card}, {"value", a_count}}));
}

// From the cards owned or unlocked by level: of the rarity when there is one, else of any by its weight.
const CardRules& Player::DrawCard(std::string_view a_rarity) const
{
    const auto isInPool = [this](const CardRules& a_card) {
        return account.cards.contains(a_card.name) ||
               std::ranges::any_of(rules.levels | std::views::take(Level()), [&](const LevelRules& a_level) {
                   return Contains(a_level.unlockedCards, a_card.name);
               });
    };

    std::vector<const CardRules*> ofRarity;
    std::vector<const CardRules*> byWeight;
    for (const CardRules& card : rules.cards | std::views::filter(isInPool)) {
        if (kRarities.at(card.rarity) == a_rarity)
            ofRarity.push_back(&card);
        // Each card goes in as many times as its weight. With weights 10 and 3, two commons and
        // one rare make 23 entries, and the rare has 3 chances in 23.
        byWeight.insert(byWeight.end(), rules.general.rarityWeights.at(card.rarity), &card);
    }
    // When the pool has no card of the rarity asked for, the draw falls back to the weights. The
    // pointers lead into the rules, so the result outlives both lists.
    return *Random::Pick(ofRarity.empty() ? byWeight : ofRarity);
}

} // namespace cb::server
