// The shop, for the game's currencies and for the sandbox store's receipts.
#include "tools/server/rest/Router.h"

namespace cb::server {

namespace {

// Products not marked as unlockable are on sale to everyone; the others only once their guid is
// among the account's unlocked products.
bool IsOnSale(const Account& a_account, const ProductRules& a_product)
{
    return !a_product.unlockable || Contains(a_account.unlockedProducts, a_product.guid);
}

// Seconds until the product can be bought again, 0 if it was never bought. Bought at 1000 with a
// duration of 300, it gives 100 at 1200 and 0 from 1300 on. BuyProduct accepts nothing but 0.
Seconds WaitFor(const Player& a_player, const ProductRules& a_product)
{
    const auto last = a_player.account.purchases.find(a_product.guid);
    if (last == a_player.account.purchases.end())
        return 0;
    return std::max<Seconds>(0, last->second + a_product.reactivationDuration - a_player.now);
}

// As the client sees it: there is something to own in it, and the player has all of that.
bool IsOwned(const Account& a_account, const ProductRules& a_product)
{
    // Without this flag, a product with no card, portrait or frame would pass the loop and count
    // as owned, and could never be bought. An owned card with a booster counts as owned; an owned
    // card with a missing frame does not.
    bool hasKeepsake = false;
    for (const Reward& item : a_product.content) {
        if (item.type != "card" && item.type != "portrait" && item.type != "frame")
            continue;
        if (!a_account.cards.contains(item.data) && !Contains(a_account.portraits, item.data) &&
            !Contains(a_account.frames, item.data))
            return false;
        hasKeepsake = true;
    }
    return hasKeepsake;
}

Value RetrieveShopProducts(Call& a_call)
{
    const Player& player = a_call.Caller();
    // Numbers the products by their place in the rules, which requires that describe runs once for
    // each product and in that order.
    int order = 0;
    const auto describe = [&](const ProductRules& a_product) {
        const Seconds period = a_product.offerPeriod;
        Value record = ToValue(a_product);
        record.Set("order", order++);
        record.Set("store_product", !a_product.productid_google.empty());
        record.Set("productid_apple", a_product.productid_google);
        record.Set("available", IsOnSale(player.account, a_product));
        record.Set("remainingTime", WaitFor(player, a_product));
        record.Set("availabilityStartRemainingTime", 0);
        // Offer periods run from the creation of the account, so they end at different times for
        // different players. With a period of 100, an account created at 1000 and the clock at
        // 1250, half of the third period is over and 50 remain. A period of 0 must be caught
        // first, as it would be a division by zero.
        record.Set("availabilityEndRemainingTime",
                   period == 0 ? 0 : period - (player.now - player.account.createdAt) % period);
        return record;
    };
    return Value::MakeObject({{"products", ListOf(a_call.rules.products, describe)}});
}

Value BuyProduct(Call& a_call)
{
    Player& player = a_call.Caller();
    const ProductRules& product = Found(FindIn(a_call.rules.products, a_call.Field("productGuid")), "InvalidProduct");
    const std::string& currency = a_call.Field("currency");
    // A product is free only if it has neither an in-game price nor a store id. One with just a
    // store id is not free, and as its price list is empty, the next check refuses it in any
    // currency; it is sold through ProcessProductIAP.
    const bool isFree = product.ingame_price.empty() && product.productid_google.empty();

    Require(isFree || product.ingame_price.contains(currency), 400, "InvalidCurrencyForThisProduct");
    Require(IsOnSale(player.account, product), 400, "NotAvailable");
    Require(!IsOwned(player.account, product), 400, "AlreadyOwned");
    Require(WaitFor(player, product) == 0, 400, "MustWait");
    // Paying in mojo lifts the minimum level; with other currencies it applies.
    Require(currency == "mojo" || player.Level() >= product.minlvl, 400, "PlayerLevelTooLow");
    // Payment comes before the purchase is noted and granted, so if Pay throws, neither happens.
    // The check of the currency above is what keeps at() from throwing.
    if (!isFree)
        player.Pay({currency, product.ingame_price.at(currency)});
    // Starts the wait that WaitFor measures; a later purchase overwrites the time.
    player.account.purchases[product.guid] = player.now;
    return player.Grant(product.content, "shop");
}

Value ProcessProductIAP(Call& a_call)
{
    // Text that is not JSON becomes an empty Value, so it goes through the same checks as any
    // receipt and is meant to end in the 402 below.
    const Value receipt = TryParseJson(a_call.Field("receipt")).value_or(Value());
    const std::string& transaction = a_call.Field("transactionId");
    // The product is taken from the receipt. Products without a store id are left out, or a
    // receipt with an empty productId could match one of them.
    const auto product = std::ranges::find_if(a_call.rules.products, [&](const ProductRules& a_product) {
        return !a_product.productid_google.empty() && receipt["productId"] == Value(a_product.productid_google);
    });
    // Also makes sure that the iterator is not the end, as it is dereferenced for the grant below.
    Require(receipt["store"] == Value("sandbox") && receipt["transactionId"] == Value(transaction) &&
                product != a_call.rules.products.end(),
            402, "InvalidReceipt");

    // A store delivers a purchase until the client has confirmed it. Accepting it again, for nothing, lets it do so.
    Database& database = a_call.services.books.database;
    if (database.Has("receipt", transaction))
        return a_call.Caller().Grant({}, "shop");
    // Stored under the transaction id, which is what the test above looks for when the same
    // purchase is delivered again.
    database.Put("receipt", transaction, WriteJson(receipt));
    return a_call.Caller().Grant(product->content, "shop");
}

} // namespace

void AddShopRoutes(Router& a_router)
{
    a_router.Add("RetrieveShopProducts", "GET /v*/products", RetrieveShopProducts);
    a_router.Add("BuyProduct", "POST /v*/products/buy", BuyProduct);
    a_router.Add("ProcessProductIAP", "POST /v*/products/process/{}", ProcessProductIAP);
}

} // namespace cb::server
