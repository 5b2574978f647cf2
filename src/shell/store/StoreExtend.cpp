/*
 * Connects the app to `Store` as its listener. `Init` starts the billing services and then
 * `Store`, which calls back for the catalogue and again when the shop is ready. During a purchase
 * the callbacks show and lift a mask over the screen, run the app's delegates and send the
 * analytics reports. Price queries combine the shop's data with the catalogue.
 */
#include "shell/store/StoreExtend.h"

#include "core/settings/FrameworkSetting.h"
#include "engine/scene/Scene.h"
#include "shell/analytics/LogCommonEvent.h"
#include "shell/store/Store.h"
#include "shell/store/StoreProduct.h"

namespace Shell {
namespace {

constexpr int UnknownLevel = -1;

void SetMaskShown(bool shown) {
    if (const auto mask = Scene::Find("UIRoot/UICanvas/IAPMask")) mask->SetActive(shown);
}

void StartBillingServices() {
    try {
        Billing::Backend().StartServices("production");
    } catch (const std::exception&) {
        // The shop works without its services.
    }
}

// Reports nothing when tracking is off or the product has left the catalogue, since the price
// comes from its row.
void ReportPurchase(const std::string& businessProductId, const Product& product, int level) {
    const StoreProductDef* row = StoreProduct::Instance().Find(product.Definition.Id);
    if (row && FrameworkSetting::Setting().IsTrackEvent) {
        LogCommonEvent::I().LogPurchase(businessProductId, product, level, row->Price);
    }
}

}  // namespace

StoreExtend& StoreExtend::I() {
    return Single<StoreExtend>();
}

void StoreExtend::Init() {
    CanPurchase = false;
    StartBillingServices();
    // `InitializeProducts` runs inside this call, so the catalogue is read here.
    Store::I().Init(this);
}

void StoreExtend::InitializeProducts(std::vector<ProductDefinition>& builder) {
    for (const auto& [key, row] : StoreProduct::Instance().All) {
        // A row with `ProductID` 1001 is registered under the id "1001", with `StoreID` as its
        // name in the phone's shop. Purchases and price queries must use the first of these.
        builder.push_back({std::to_string(row.ProductID), static_cast<ProductType>(row.ProductType), row.StoreID});
    }
}

void StoreExtend::OnInitialized(BillingBackend& controller) {
    CanPurchase = false;
    Controller = &controller;
    OnInitializedListener();
}

void StoreExtend::Purchase(int businessProductId, const std::string& productId, int level) {
    // `Store` may refuse within this call, so `OnPurchaseFailed` can run before the click is
    // logged. The click is logged either way.
    Store::I().InitiatePurchase(productId, businessProductId);
    if (FrameworkSetting::Setting().IsTrackEvent)
        LogCommonEvent::I().LogClickPurchase(businessProductId, productId, level);
}

void StoreExtend::OnPurchaseStart() {
    SetMaskShown(true);
    OnPurchaseStartListener();
}

void StoreExtend::OnPurchaseFailed(const std::string& msg) {
    SetMaskShown(false);
    OnPurchaseFailedListener();
    LogCommonEvent::I().LogPurchaseFail(msg);
}

bool StoreExtend::OnPurchaseSuccess(const std::string& businessProductId, const Product& product) {
    int level = UnknownLevel;
    {
        // A grant that fails must not leave the screen blocked for good.
        const ScopeExit liftMask([] { SetMaskShown(false); });
        // An exception from the delegate goes on to `Store` after the mask is lifted, and the
        // saved business id is kept for another try.
        if (OnProcessPurchaseListener) level = OnProcessPurchaseListener(businessProductId, product, true);
    }
    // The goods are granted: were a failed report to keep the transaction open, they would be granted again.
    Guarded([&] { ReportPurchase(businessProductId, product, level); });
    // True lets `Store` delete the saved id and complete the transaction.
    return true;
}

void StoreExtend::OnRestoreStart() {
    SetMaskShown(true);
    OnRestoreStartListener();
}

void StoreExtend::OnRestoreComplete() {
    SetMaskShown(false);
    OnRestoreCompleteListener();
}

std::optional<Product> StoreExtend::GetProduct(const std::string& storeProductId) const {
    return Store::I().GetProduct(storeProductId);
}

double StoreExtend::GetPriceNumber(const std::string& storeProductId) const {
    const auto product = GetProduct(storeProductId);
    return product ? product->LocalizedPrice : 0;
}

// The catalogue row is looked up first, so a product known only to the shop gives an empty text.
// The shop's text is used only if `CanPurchase` is on and the shop knows the product.
std::string StoreExtend::GetPriceString(const std::string& storeProductId) const {
    const StoreProductDef* row = StoreProduct::Instance().Find(storeProductId);
    if (!row) return "";
    if (const auto product = CanPurchase ? GetProduct(storeProductId) : std::nullopt)
        return product->LocalizedPriceString;
    // The price is formatted as a float: 4.99 gives "$4.99", while widening it to double first
    // would show the rounding error.
    return fmt::format("${}", row->Price);
}

}  // namespace Shell
