/// The phone's shop. A paid transaction is handed to the listener again at every start until the listener answers
/// `Complete`, and the shop hears of that only once the preference store has committed what was granted. Without a back
/// end the shop never finishes starting, so nothing can be bought.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class ProductType { Consumable, NonConsumable, Subscription };
enum class BillingFailure { Unavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseResult { Complete, Pending };

struct ProductDefinition {
    std::string Id;
    ProductType Type = ProductType::Consumable;
    std::string StoreSpecificId;
};

struct Product {
    ProductDefinition Definition;
    std::string LocalizedPriceString;
    double LocalizedPrice = 0;
    std::string IsoCurrencyCode;
    /// Set on a product that arrives as a purchase.
    std::string TransactionId;
};

class BillingListener {
public:
    virtual ~BillingListener() = default;

    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(BillingFailure reason) = 0;
    /// A paid transaction, of this run or an earlier one. Throwing leaves it open, as `Pending` does.
    virtual PurchaseResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, const std::string& message) = 0;
    virtual void OnPurchaseDeferred(const Product& product) = 0;
};

class BillingBackend {
public:
    virtual ~BillingBackend() = default;

    virtual void StartServices(const std::string& /*environment*/) {}
    /// Answers through the listener, which outlives the back end's use of it. Paid transactions, the open ones of
    /// earlier runs included, go through `Billing::Deliver`.
    virtual void Initialize(const std::vector<ProductDefinition>& /*products*/, BillingListener&) {}
    virtual std::optional<Product> FindProduct(const std::string& /*id*/) { return std::nullopt; }
    virtual void Purchase(const std::string& /*id*/) {}
    /// Closes a transaction for good.
    virtual void Confirm(const std::string& /*transactionId*/) {}
    virtual std::string LastErrorCode() { return "Unknown"; }
    virtual std::optional<std::string> LastFailureMessage() { return std::nullopt; }
};

class Billing {
public:
    static void Install(std::shared_ptr<BillingBackend> backend);
    static BillingBackend& Backend();

    /// For back ends: hands a paid transaction to the listener and, on `Complete`, confirms it once the grant is saved.
    static void Deliver(BillingListener& listener, const Product& product);
};

}  // namespace Engine
