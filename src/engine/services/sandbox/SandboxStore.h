// A store in which everything is free of charge, and which keeps a purchase until it is confirmed, as a real one does.
#pragma once

#include "engine/services/sandbox/Sandbox.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cb {

class SandboxStore final : public Object, public Store {
public:
    explicit SandboxStore(std::shared_ptr<SandboxHost> a_host) : m_host(std::move(a_host)) {}

    void Initialize(const std::vector<std::string>& a_productIds, Ref<StoreListener> a_listener) override;
    void FetchProducts(const std::vector<std::string>& a_productIds) override;
    void Purchase(const std::string& a_productId) override;
    void ConfirmPurchase(const std::string& a_transactionId) override;
    std::optional<StoreProduct> FindProduct(const std::string& a_productId) const override;

    // The product of each unconfirmed transaction, by transaction id.
    static std::map<std::string, std::string> PendingPurchases();

private:
    void AddProducts(const std::vector<std::string>& a_productIds);
    void Deliver(const std::string& a_transactionId, const std::string& a_productId);

    std::shared_ptr<SandboxHost> m_host;
    Ref<StoreListener> m_listener;
    std::map<std::string, StoreProduct> m_products;
};

} // namespace cb
