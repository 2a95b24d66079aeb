// An account under the game's rules at one instant: what it can pay, and what rewards do to it.
#pragma once

#include "tools/server/books/Account.h"
#include "tools/server/rules/Rules.h"

namespace cb::server {

class Player {
public:
    // Gives the account the lives that have come back since it was last seen.
    Player(const Rules& a_rules, Account& a_account, Seconds a_now);

    int Level() const { return rules.LevelOf(account.xp); }
    Seconds NextLifeIn() const;
    void LoseLife();

    bool CanPay(const Price& a_price) const;
    // Refuses the request with "NotEnoughCurrency" when the balance is short.
    void Pay(const Price& a_price);

    // Uses one up, if there is one. The client learns of it as a negative gain at its next claim, and so do the books.
    bool UseBooster(const std::string& a_name);
    int StockOf(const std::string& a_booster) const;

    // Draws what is left to chance and enters it all in the books. Gives the client's gains record.
    Value Grant(const Rewards& a_rewards, std::string_view a_origin);

    const Rules& rules;
    Account& account;
    const Seconds now;

private:
    int& Balance(const std::string& a_currency) const;
    Value GrantEach(const Rewards& a_rewards);
    void GrantOne(const Reward& a_reward, Value& a_gains);
    bool GrantAmount(const Reward& a_reward, Value& a_gains);
    void GrantChest(const std::string& a_chest, Value& a_gains);
    void GrantCard(const std::string& a_card, Value& a_gains);
    void GrantPieces(const std::string& a_card, int a_count, Value& a_gains);
    const CardRules& DrawCard(std::string_view a_rarity) const;
};

// One line of a gains record.
Value MakeGain(std::string_view a_type, std::string a_value);

} // namespace cb::server
