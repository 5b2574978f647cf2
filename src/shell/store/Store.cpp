/*
 * Takes a purchase from request to grant and reports each stage to one listener. `Init` hands the
 * catalogue to the billing backend, and purchases are accepted once `OnInitialized` has set
 * `Controller`. A request notes its product and business id; `ProcessPurchase` matches the paid
 * transaction to them and keeps the id in `StoreDB` until the listener grants it.
 */
#include "shell/store/Store.h"

#include "core/util/MD5Util.h"
#include "shell/store/StoreDB.h"

namespace Shell {

Store& Store::I() {
    return Single<Store>();
}

void Store::Init(IIAPListener* listener) {
    // A filled `Builder` doubles as the sign that `Init` has already run.
    if (Builder) return;
    m_payLoad = 0;
    Builder.emplace();
    m_listener = listener;
    if (m_listener) m_listener->InitializeProducts(*Builder);
    Billing::Backend().Initialize(*Builder, *this);
}

void Store::OnInitialized() {
    // Set before the listener is told, because `IsInitialized` depends on it and the listener may
    // already ask for products.
    Controller = &Billing::Backend();
    m_payLoad = 0;
    if (m_listener) m_listener->OnInitialized(*Controller);
}

void Store::OnInitializeFailed(BillingFailure reason) {
    Log::Info("Billing failed to initialize!");
    switch (reason) {
        case BillingFailure::Unavailable: Log::Info("Billing disabled!"); break;
        case BillingFailure::NoProductsAvailable: Log::Info("No products available for purchase!"); break;
        case BillingFailure::AppNotKnown:
            Log::Error("Is your App correctly uploaded on the relevant publisher console?");
            break;
    }
}

void Store::InitiatePurchase(const std::string& productId, int payLoad) {
    if (m_PurchaseInProgress) {
        Log::Info("Please wait, purchase in progress");
        return Fail("PuchaseInProgress");
    }
    if (!IsInitialized()) {
        Log::Error("Purchasing is not initialized");
        return Fail("NotInitialized");
    }
    if (!Controller->FindProduct(productId)) {
        Log::Error("No product has id " + productId);
        return Fail("NoProduct");
    }
    // The purchase is recorded before the listener and the backend are called, so an answer that
    // arrives during either call finds its product and business id.
    m_PurchaseInProgress = true;
    m_payLoad = payLoad;
    m_productId = productId;
    if (m_listener) m_listener->OnPurchaseStart();
    Controller->Purchase(productId);
}

std::optional<Product> Store::GetProduct(const std::string& productID) const {
    if (IsInitialized() && !productID.empty()) return Controller->FindProduct(productID);
    Log::Error("Store.GetProduct() => not initialized or no id, product id: " + productID);
    return std::nullopt;
}

PurchaseResult Store::ProcessPurchase(const Product& product) {
    const std::string key = MD5Util::MD5(product.TransactionId);
    // A transaction left over from an earlier run may arrive in the middle of a purchase, and must not get its goods.
    int businessId = product.Definition.Id == m_productId ? EndPurchase() : 0;
    // Saved before the grant, so the id outlives a crash in between. For example, id 12 is stored
    // here; if the app stops before the grant, the next delivery finds no running purchase, reads
    // 12 back under the same transaction digest and grants it. Zero stands for "no id" and is not
    // stored.
    if (businessId != 0) {
        StoreDB::Set(key, businessId);
    } else {
        businessId = StoreDB::Get(key, 0);
    }

    if (!m_listener || !m_listener->OnPurchaseSuccess(std::to_string(businessId), product))
        return PurchaseResult::Pending;
    // Reached only after a grant. A refusal returns earlier and an exception skips this line, so
    // in both cases the saved id stays for the next delivery.
    StoreDB::Delete(key);
    return PurchaseResult::Complete;
}

void Store::OnPurchaseFailed(const Product& product, const std::string& message) {
    // Cleared before the listener hears of the failure, so it can start a new purchase from its
    // handler.
    EndPurchase();
    try {
        Log::Info("Purchase failed, Product ID : " + product.Definition.Id + ", Purchase Failure Reason : " + message);
        if (Controller) {
            Log::Info("Store specific error code: " + Controller->LastErrorCode());
            if (const auto last = Controller->LastFailureMessage()) {
                Log::Info("Purchase failure description message: " + *last);
            }
        }
        Fail(message);
    } catch (const std::exception&) {
        Fail("exception");
    }
}

void Store::OnPurchaseDeferred(const Product& product) {
    Log::Info("Purchase deferred: " + product.Definition.Id);
    if (m_listener) m_listener->OnPurchaseSuccess(product.Definition.Id, product);
}

int Store::EndPurchase() {
    m_PurchaseInProgress = false;
    m_productId.clear();
    // Reading the id also resets it to 0, so one request's id cannot be used for a second
    // transaction.
    return std::exchange(m_payLoad, 0);
}

void Store::Fail(const std::string& msg) {
    if (m_listener) m_listener->OnPurchaseFailed(msg);
}

}  // namespace Shell
