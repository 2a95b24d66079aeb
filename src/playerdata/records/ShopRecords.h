// The shop's products as the server lists them.
#pragma once

#include "playerdata/records/RewardRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cb {

struct ProductRecord {
    // A product can state a price in both currencies, and the buyer's choice decides which one is
    // charged. With both at 0, an available product that is not sold for real money can count as a
    // free offer.
    struct IngamePrice {
        int32_t mojo = 0;
        int32_t thune = 0;

        void Fields(auto& a_json)
        {
            a_json("mojo", mojo);
            a_json("thune", thune);
        }
    };

    std::string guid;
    std::string category;
    std::string label;
    std::string description;
    std::string visual;
    std::string tag;
    int32_t order = 0;
    int32_t discount = 0; // percent
    // ShopProduct keeps an expanded copy of this list, which can be longer than the one received.
    std::vector<RewardContent> content;
    bool store_product = false; // Sold for real money.
    std::string productid_apple;
    std::string productid_google;
    IngamePrice ingame_price;
    bool available = false;
    bool unlockable = false;
    // Levels 0 and 1 both mean no level gate; the shop manager lists a product as a level unlock
    // only from 2 upwards.
    int32_t minlvl = 0;

    // In seconds. An end of 0 means that the offer has none.
    uint32_t availabilityStartRemainingTime = 0;
    // These durations count from the moment the answer arrives and do not run down by themselves,
    // so ShopProduct turns them into points in time at once.
    uint32_t availabilityEndRemainingTime = 0;
    uint32_t remainingTime = 0;
    uint32_t reactivationDuration = 0;

    void Fields(auto& a_json)
    {
        a_json("guid", guid);
        a_json("category", category);
        a_json("label", label);
        a_json("description", description);
        a_json("visual", visual);
        a_json("tag", tag);
        a_json("order", order);
        a_json("discount", discount);
        a_json("content", content);
        a_json("store_product", store_product);
        a_json("productid_apple", productid_apple);
        a_json("productid_google", productid_google);
        a_json("ingame_price", ingame_price);
        a_json("available", available);
        a_json("unlockable", unlockable);
        a_json("minlvl", minlvl);
        a_json("availabilityStartRemainingTime", availabilityStartRemainingTime);
        a_json("availabilityEndRemainingTime", availabilityEndRemainingTime);
        a_json("remainingTime", remainingTime);
        a_json("reactivationDuration", reactivationDuration);
    }
};

struct RetrieveShopProducts_ResponseJson {
    std::vector<ProductRecord> products;

    void Fields(auto& a_json) { a_json("products", products); }
};

} // namespace cb
