/*
 * Plays a payment service that charges nothing. A purchase is asked of the host, recorded in the
 * preferences under a new transaction id, then handed to the listener. The record goes when the
 * listener answers Complete, or later through ConfirmPurchase; what is left is delivered again by
 * the next Initialize. Initialize has to come before FetchProducts and Purchase, which report to
 * the listener it sets.
 */
#include "engine/services/sandbox/SandboxStore.h"

#include "engine/base/Json.h"
#include "engine/services/sandbox/UniqueId.h"
#include "engine/storage/Storage.h"

namespace cb {
namespace {

constexpr char kPendingKey[] = "Sandbox_PendingPurchases";
constexpr char kPrice[] = "$0.00";

struct Receipt {
    std::string store = "sandbox";
    std::string productId;
    std::string transactionId;

    void Fields(auto& a_json)
    {
        a_json("store", store);
        a_json("productId", productId);
        a_json("transactionId", transactionId);
    }
};

} // namespace

void SandboxStore::Initialize(const std::vector<std::string>& a_productIds, Ref<StoreListener> a_listener)
{
    m_listener = a_listener;
    AddProducts(a_productIds);
    m_listener->OnInitialized();
    // PendingPurchases returns a copy, so Deliver may confirm a transaction and rewrite the stored
    // list while this loop runs.
    for (const auto& [transactionId, productId] : PendingPurchases())
        Deliver(transactionId, productId);
}

void SandboxStore::FetchProducts(const std::vector<std::string>& a_productIds)
{
    AddProducts(a_productIds);
    m_listener->OnFetchSuccess();
}

void SandboxStore::Purchase(const std::string& a_productId)
{
    if (!m_products.contains(a_productId)) {
        m_listener->OnPurchaseFailed(EPurchaseFailure::ProductUnavailable);
        return;
    }
    const auto onAnswer = [this, a_productId](bool a_accepted) {
        if (!a_accepted) {
            m_listener->OnPurchaseFailed(EPurchaseFailure::UserCancelled);
            return;
        }
        const std::string transactionId = MakeUniqueId();
        auto pending = PendingPurchases();
        pending[transactionId] = a_productId;
        // Recorded before delivery: a listener that answers Complete at once has the entry erased
        // inside Deliver. In the other order the erase would find nothing, and the finished
        // purchase would come back at the next Initialize.
        Prefs().SetString(kPendingKey, ToJson(pending));
        Deliver(transactionId, a_productId);
    };
    m_host->Ask(SandboxHost::EPrompt::Purchase, a_productId, {*this, onAnswer});
}

void SandboxStore::ConfirmPurchase(const std::string& a_transactionId)
{
    // An id that is unknown or already confirmed erases nothing, and nothing is written.
    if (auto pending = PendingPurchases(); pending.erase(a_transactionId) > 0)
        Prefs().SetString(kPendingKey, ToJson(pending));
}

std::optional<StoreProduct> SandboxStore::FindProduct(const std::string& a_productId) const
{
    const auto found = m_products.find(a_productId);
    return found == m_products.end() ? std::nullopt : std::optional(found->second);
}

std::map<std::string, std::string> SandboxStore::PendingPurchases()
{
    using Purchases = std::map<std::string, std::string>;
    return TryFromJson<Purchases>(Prefs().GetString(kPendingKey, "{}")).value_or(Purchases());
}

void SandboxStore::AddProducts(const std::vector<std::string>& a_productIds)
{
    // A product that is already known keeps its entry, with the transaction and receipt that
    // Deliver may have put there.
    for (const std::string& id : a_productIds)
        m_products.try_emplace(id, StoreProduct{id, kPrice});
}

void SandboxStore::Deliver(const std::string& a_transactionId, const std::string& a_productId)
{
    const StoreProduct product{a_productId, kPrice, a_transactionId,
                               ToJson(Receipt{.productId = a_productId, .transactionId = a_transactionId})};
    // Stored before the listener is called, so FindProduct already gives the receipt during
    // ProcessPurchase. It also adds a product that was pending from an earlier run but is absent
    // from this run's list.
    m_products[a_productId] = product;
    if (m_listener->ProcessPurchase(product) == EPurchaseProcessing::Complete)
        ConfirmPurchase(a_transactionId);
}

} // namespace cb
