// Cards, their upgrades, and hands.
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

Value RetrievePlayerCollections(Call& a_call)
{
    // The cards are kept as a map from name to level, which the client gets as a list of objects.
    const auto describe = [](const auto& a_card) {
        return Value::MakeObject({{"name", a_card.first}, {"level", a_card.second}});
    };
    const Account& account = a_call.Me();
    return Value::MakeObject({{"cards", ListOf(account.cards, describe)},
                              {"portraits", ToValue(account.portraits)},
                              {"frames", ToValue(account.frames)}});
}

Value RetrievePlayerHands(Call& a_call)
{
    // Wraps the names in an object with a "cards" member, the same shape that UpdateHand reads
    // back.
    const auto describe = [](const auto& a_hand) { return Value::MakeObject({{"cards", ToValue(a_hand)}}); };
    return Value::MakeObject({{"hands", ListOf(a_call.AccountParameter(0).hands, describe)}});
}

Value RetrievePlayerActiveHandIndex(Call& a_call)
{
    return Value::MakeObject({{"activeHandIndex", a_call.AccountParameter(0).activeHand}});
}

Value UpdateActiveHandIndex(Call& a_call)
{
    // Checked against the number of hands, so the stored index points at an existing hand.
    a_call.Me().activeHand = static_cast<int>(a_call.IndexParameter(0, a_call.Me().hands.size(), "InvalidHand"));
    return {};
}

Value UpdateHand(Call& a_call)
{
    Account& account = a_call.Me();
    // This is a reference into the account, so the assignment at the end changes the stored hand
    // itself.
    std::vector<std::string>& hand = account.hands[a_call.IndexParameter(0, account.hands.size(), "InvalidHand")];
    // The field named "cards" holds a JSON object whose own "cards" member is the list, hence the
    // name twice.
    const auto cards = FromValue<std::vector<std::string>>(a_call.JsonField("cards")["cards"]);
    // The size of a hand is fixed by the one it replaces: a hand of eight takes exactly eight
    // names.
    Require(cards.size() == hand.size(), 400, "InvalidHand");

    std::set<std::string> categories;
    // The loop finishes before the hand is replaced, so one refused card leaves the old hand
    // whole.
    for (const std::string& card : cards) {
        Require(account.cards.contains(card), 403, "NotOwned");
        // insert reports false for a category that is already there. This also catches the same
        // card given twice, as it brings its category again.
        Require(categories.insert(GetIn(a_call.rules.cards, card).category).second, 400, "RepeatedCategory");
    }
    hand = cards;
    return {};
}

Value UpgradeCard(Call& a_call)
{
    Account& account = a_call.Me();
    const CardRules& card = Found(FindIn(a_call.rules.cards, a_call.Parameter(0)), "InvalidCard");
    // Has to come before the access by name below, which would add a missing card at level 0 and
    // so give it to the player.
    Require(account.cards.contains(card.name), 403, "NotOwned");
    int& level = account.cards[card.name];
    // The entry at the current level holds the price of the next one. With three entries, levels
    // 0, 1 and 2 can be raised, and 3 is the highest.
    Require(std::cmp_less(level, card.upgradeData.size()), 400, "MaxLevel");

    const UpgradeRules& upgrade = card.upgradeData[level++];
    // A card without an entry for its pieces gets one of 0 here, and so counts as having none.
    Require(account.pieces[card.name] >= upgrade.cardPiecesCost, 400, "NotEnoughPieces");
    account.pieces[card.name] -= upgrade.cardPiecesCost;
    a_call.Caller().Pay({"thune", upgrade.thunesCost});
    return a_call.Caller().Grant({{"xp", std::to_string(upgrade.xpGain)}}, "shop");
}

} // namespace

void AddCollectionRoutes(Router& a_router)
{
    a_router.Add("RetrievePlayerCollections", "GET /v*/user/@me/collections", RetrievePlayerCollections);
    a_router.Add("RetrievePlayerHands", "GET /v*/user/{}/hands", RetrievePlayerHands);
    a_router.Add("RetrievePlayerActiveHandIndex", "GET /v*/user/{}/active_hand_index", RetrievePlayerActiveHandIndex);
    a_router.Add("UpdateActiveHandIndex", "PUT /v*/user/@me/active_hand_index/{}", UpdateActiveHandIndex);
    a_router.Add("UpdateHand", "PUT /v*/user/@me/hand/{}", UpdateHand);
    a_router.Add("UpgradeCard", "POST /v*/card/{}/upgrade", UpgradeCard);
}

} // namespace cb::server
