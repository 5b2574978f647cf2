#include "engine/platform/Billing.h"

#include "engine/Prelude.h"
#include "engine/platform/Installed.h"
#include "engine/storage/Prefs.h"

namespace Engine {
namespace {

/// Saved in one transaction with the goods and dropped once the shop knows. A kill between the two brings the purchase
/// back, and this mark is what keeps it from being granted again.
std::string GrantedKey(const std::string& transactionId) {
    return "Billing.Granted." + transactionId;
}

Task<> ConfirmOnceSaved(std::string transactionId) {
    while (!Prefs::Commit()) co_await DelayReal(1s);
    Billing::Backend().Confirm(transactionId);
    Prefs::Delete(GrantedKey(transactionId));
}

}  // namespace

void Billing::Install(std::shared_ptr<BillingBackend> backend) {
    Installed<BillingBackend>::Set(std::move(backend));
}

BillingBackend& Billing::Backend() {
    return Installed<BillingBackend>::Get();
}

void Billing::Deliver(BillingListener& listener, const Product& product) {
    Guarded([&] {
        const std::string key = GrantedKey(product.TransactionId);
        if (!Prefs::Has(key) && listener.ProcessPurchase(product) != PurchaseResult::Complete) return;
        Prefs::SetInt(key, 1);
        ConfirmOnceSaved(product.TransactionId);
    });
}

}  // namespace Engine
