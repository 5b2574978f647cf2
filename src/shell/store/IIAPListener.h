/// What the app does around a purchase. `Store` runs the transaction and tells this listener how it goes.
#pragma once

#include "engine/platform/Billing.h"
#include "shell/Prelude.h"

namespace Shell {

class IIAPListener {
public:
    virtual ~IIAPListener() = default;

    virtual void OnInitialized(BillingBackend& controller) = 0;
    virtual void InitializeProducts(std::vector<ProductDefinition>& builder) = 0;
    virtual void OnPurchaseFailed(const std::string& msg) = 0;
    /// True when the purchase was granted; otherwise it is delivered again at the next start.
    virtual bool OnPurchaseSuccess(const std::string& businessProductId, const Product& product) = 0;
    virtual void OnPurchaseStart() = 0;
};

}  // namespace Shell
