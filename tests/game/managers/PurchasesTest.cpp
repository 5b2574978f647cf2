/*
 * Runs the shop from purchase request to granted goods against a billing backend that the fixture
 * owns, so a transaction left open survives a Restart. IapManager asks the backend to purchase,
 * the backend keeps the transaction, Deliver hands it to the listener as paid, and Confirm clears
 * it. OpenShop has to follow a Restart, because initializing the backend is what gives it the new
 * listener and triggers the redelivery. The tests then compare granted items, the ad flag, the buy
 * count and the shown messages with the row's goods.
 */
#include "game/managers/IapManager.h"
#include "game/managers/events/battlepass/BattlePassActivity.h"
#include "game/managers/events/chests/InfiniteRewardActivity.h"
#include "shell/store/StoreExtend.h"
#include "tests/game/managers/ManagersTest.h"

namespace HotFix {

namespace {

/// A shop that outlives the game's runs and delivers a paid transaction at every start until it is confirmed.
class LastingShop : public BillingBackend {
public:
    void Initialize(const std::vector<ProductDefinition>& products, BillingListener& listener) override {
        _products = products;
        _listener = &listener;
        listener.OnInitialized();
        // Redelivers a transaction left open by an earlier run, once the listener has been told
        // that the shop is ready.
        Deliver();
    }
    std::optional<Product> FindProduct(const std::string& id) override {
        const auto found = std::ranges::find(_products, id, &ProductDefinition::Id);
        return found == _products.end() ? std::nullopt : std::optional(Product{*found});
    }
    void Purchase(const std::string& id) override {
        // There is one slot, so a new purchase replaces an open one. The id must be among the
        // products given to Initialize, since the result is dereferenced in the next step.
        _open = FindProduct(id);
        _open->TransactionId = std::to_string(++_transactions);
    }
    void Confirm(const std::string&) override { _open.reset(); }

    void Deliver() {
        // Hands over a copy, because a Confirm made during the delivery resets _open.
        if (_open) Billing::Deliver(*_listener, Product(*_open));
    }

    void Defer() { _listener->OnPurchaseDeferred(_open.value()); }

private:
    std::vector<ProductDefinition> _products;
    BillingListener* _listener = nullptr;
    std::optional<Product> _open;
    int _transactions = 0;
};

class Purchases : public ManagersTest {
protected:
    void OpenShop() {
        Billing::Install(shop);
        IapManager::I().Init();
        Settle();
    }
    // Takes the row's ID, not its StoreID. Until Deliver the transaction is open but unpaid.
    void Buy(int row) {
        IapManager::I().Purchase(std::to_string(row));
        Settle();
        shop->Deliver();
        Settle();
    }
    static std::vector<TStore> RowsOnSale() {
        auto rows = Config().cfgTStore.Rows();
        std::erase_if(rows, [](const TStore& row) { return row.Type >= Constant::ProductType::RestorePurchase; });
        return rows;
    }
    void ExpectGrantedOnce(const TStore& row) {
        Goods goods = Sum(row.Items);
        // Key 0 stands for ad removal, which shows up as the NoAds flag and not as a granted item,
        // so it is taken out before the comparison.
        const bool removesAds = goods.erase(0);
        EXPECT_EQ(TakeGranted(ItemPlacement::shop), goods) << row.ID;
        EXPECT_EQ(DB::User().NoAds(), removesAds) << row.ID;
        EXPECT_EQ(DB::Shop().GetBuyShopNum(row.ID), 1) << row.ID;
        // The exchange empties the list, so a second message for this row would fail the next
        // check of it.
        EXPECT_THAT(std::exchange(shown, {}), ElementsAre("success")) << row.ID;
        // Cleared so that the next row starts without owned ad removal.
        DB::User().NoAds = false;
    }

    std::shared_ptr<LastingShop> shop = std::make_shared<LastingShop>();
};

TEST_F(Purchases, EveryRowGrantsExactlyItsGoods) {
    Start(1);
    OpenShop();
    for (const TStore& row : RowsOnSale()) {
        EXPECT_THAT(IapManager::I().GetPriceString(std::to_string(row.StoreID)), testing::StartsWith("$")) << row.ID;
        Buy(row.ID);
        ExpectGrantedOnce(row);
    }
    EXPECT_TRUE(BattlePassActivity::IsBuyPremium());
    EXPECT_TRUE(DB::User().IsPayUser());
}

TEST_F(Purchases, EveryRowPaidAsTheGameWasKilledIsGrantedAtTheNextStart) {
    Start(1);
    OpenShop();
    for (const TStore& row : RowsOnSale()) {
        IapManager::I().Purchase(std::to_string(row.ID));
        Settle();
        // The run ends before the shop delivers, so the payment reaches the game through
        // Initialize in OpenShop.
        Restart();
        OpenShop();
        ExpectGrantedOnce(row);
    }
    Restart();
    OpenShop();
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(Purchases, APaymentConfirmedToTheGameButNotYetGrantedKeepsItsRow) {
    Start(1);
    OpenShop();
    // The throw breaks off processing after the payment has arrived and before the goods are
    // granted.
    Shell::StoreExtend::I().OnProcessPurchaseListener = [](auto&&...) -> int { throw std::runtime_error("killed"); };
    Buy(20001);
    EXPECT_THAT(app.TakeErrors(), testing::Not(IsEmpty()));
    Restart();
    OpenShop();
    ExpectGrantedOnce(Config().cfgTStore.At(20001));
}

TEST_F(Purchases, APurchaseThatAwaitsApprovalIsGrantedOnlyWhenItIsPaid) {
    Start(1);
    OpenShop();
    for (const int row : {10001, 20000}) {
        IapManager::I().Purchase(std::to_string(row));
        shop->Defer();
        EXPECT_THAT(shown, IsEmpty()) << row;
        shop->Deliver();
        Settle();
        ExpectGrantedOnce(Config().cfgTStore.At(row));
    }
}

TEST_F(Purchases, NothingIsGrantedForOwnedAdRemovalOrAnUnknownProduct) {
    constexpr int kTwin = 10999;
    editTables = [](ConfigMgr& tables) {
        TStore twin = tables.cfgTStore.At(10002);
        twin.ID = kTwin;
        // Rows 10001 and 10999 now share one store product, so the product alone can't tell which
        // row was bought.
        twin.StoreID = tables.cfgTStore.At(10001).StoreID;
        tables.cfgTStore.Put(std::to_string(kTwin), twin);
    };
    Start(1);
    // A product that no row sells, and one that two rows sell, arrive without their row after a kill.
    for (const std::string& product : {std::string("unknown"), std::to_string(Config().cfgTStore.At(kTwin).StoreID)}) {
        IapManager::I().ProcessPurchase("0", {{product}}, false);
        EXPECT_THAT(app.TakeErrors(), SizeIs(1)) << product;
    }
    DB::User().NoAds = true;
    IapManager::I().HandlePurchase(Config().cfgTStore.At(20001));
    EXPECT_THAT(TakeGranted(ItemPlacement::shop), IsEmpty());
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(Purchases, OpenTheCurrentChestOnlyWithItsOwnRow) {
    Start(kVeteranLevel, 2);
    OpenShop();
    const auto chain = Live<InfiniteRewardActivity>();
    while (!chain->GetChest(chain->CurrentChestId())->IsPurchaseType()) chain->ClaimChest(chain->CurrentChestId());
    const auto chest = chain->GetChest(chain->CurrentChestId());
    // PurchaseType doubles as the ID of the shop row that opens the chest; the row after it must
    // leave the chest shut.
    Buy(chest->Config->PurchaseType + 1);
    EXPECT_FALSE(chest->IsClaimed);
    Buy(chest->Config->PurchaseType);
    EXPECT_TRUE(chest->IsClaimed);
}

}  // namespace

}  // namespace HotFix
