/// Stands in for the phone's shop and charges nothing. Like a real one it keeps its own ledger: a paid transaction is
/// delivered at every start until it is confirmed.
#pragma once

#include <filesystem>

#include "app/desktop/StandIns.h"
#include "engine/platform/Billing.h"

namespace Desktop {

class DesktopShop : public BillingBackend {
public:
    explicit DesktopShop(std::filesystem::path ledgerFile);

    void Initialize(const std::vector<ProductDefinition>& products, BillingListener& listener) override;
    std::optional<Product> FindProduct(const std::string& id) override;
    void Purchase(const std::string& id) override;
    void Confirm(const std::string& transactionId) override;
    std::string LastErrorCode() override { return _lastError; }

private:
    /// Product ids by transaction id.
    using Ledger = OrderedMap<std::string, std::string>;

    Task<> Start();
    Task<> Sell(Product product);
    Task<StoreAnswer> AnswerFor(Product product);
    /// False when the payment could not be written down, and so was not taken.
    bool TakePayment(Product& product);
    void Refuse(const Product& product, const std::string& reason);
    void Save() const;

    std::filesystem::path _ledgerFile;
    Ledger _open;
    OrderedMap<std::string, Product> _products;
    BillingListener* _listener = nullptr;
    std::string _lastError = "None";
};

}  // namespace Desktop
