/*
 * Buys products from a desktop shop, breaks the purchase off at a chosen step, and checks that the
 * goods are granted once and with the right offer. The shop wrapper, the grant listener and the
 * fake bridge all report to one shared hook, which a test replaces to kill the process or to
 * throw. Starting again on the same data folder plays the next launch, so whatever the last run
 * stored decides what is delivered. A test has to start the store before it buys, because that is
 * when the shop and the bridge are created.
 */
#include <csignal>

#include "app/desktop/DesktopShop.h"
#include "core/ui/UIRoot.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "shell/store/StoreExtend.h"
#include "tests/support/FakeBridge.h"

namespace Desktop {
namespace {

using Shell::StoreExtend;
using testing::ElementsAre;

/// The points in a purchase at which a test can interfere.
ENUM(Step, Paid, BeforeGrant, AfterGrant, Reporting, BeforeConfirm, AfterConfirm, Over);

class Purchases : public testing::Test {
protected:
    // The real shop with a hook on both sides of the confirmation, so that a kill can land just
    // before or just after the purchase is confirmed.
    struct WatchedShop : DesktopShop {
        using DesktopShop::DesktopShop;
        void Initialize(const std::vector<ProductDefinition>& products, BillingListener& listener) override {
            // Kept so that a test can deliver a product straight to the store, as a shop would
            // with a leftover.
            Listener = &listener;
            DesktopShop::Initialize(products, listener);
        }
        void Confirm(const std::string& transactionId) override {
            Reached(Step::BeforeConfirm);
            DesktopShop::Confirm(transactionId);
            Reached(Step::AfterConfirm);
        }
        BillingListener* Listener = nullptr;
        Action<Step> Reached;
    };

    /// Starts the store anew on the same data folder, and lets it deliver what is left over.
    void Start() {
        // Replacing the app ends the previous one, while the folder is a member of the fixture and
        // keeps its files for the next start.
        app.emplace(AppOptions{.dataFolder = data.Path()});
        app->Overlay("Configs/Config0/TStoreProduct.json", R"({
            "7": {"ProductID": 7, "Price": 4.99, "StoreID": "game.coins"},
            "8": {"ProductID": 8, "Price": 2.5, "StoreID": "game.stars"}})");
        VFramework::Core::UIRoot::Create();
        bridge = Testing::FakeBridge::Install();
        // The comma runs the hook first and then answers with an empty Json. A hook that throws
        // makes the report itself fail.
        bridge->Answers["FacebookSDK.logPurchase"] = [this] { return reached(Step::Reporting), Json(); };
        shop = std::make_shared<WatchedShop>(data.Path() / "shop.json");
        // The lambda looks up the member at each call, so a hook that a test sets after Start
        // still takes effect. A copy of the hook would stay as it was here.
        shop->Reached = [this](Step step) { reached(step); };
        Billing::Install(shop);
        // Set before Init and the three frames below, in which leftovers are delivered, so that
        // they find someone to grant them.
        StoreExtend::I().OnProcessPurchaseListener = [this](const std::string& offer, const Product& product, bool) {
            reached(Step::BeforeGrant);
            // Appends instead of overwriting, so a second grant would show up as a repeated entry
            // such as "7=100;7=100;".
            Prefs::SetString("granted", Granted() + product.Definition.Id + "=" + offer + ";");
            reached(Step::AfterGrant);
            return 12;
        };
        StoreExtend::I().Init();
        app->Frames(3);
    }
    void Buy(StoreAnswer answer, int offer = 100, const std::string& product = "7") {
        StandIns::I().Shop = answer;
        StoreExtend::I().Purchase(offer, product, 12);
    }
    // Meant for a child process, since it ends in SIGKILL. The shop, the listener and the bridge
    // report the steps in the middle. Paid and Over have no such place and are raised by hand
    // after the frames; for Paid the shop holds its answer, so the purchase gets no further than
    // that.
    void BuyAndDieAt(Step fatal) {
        Start();
        reached = [fatal](Step step) {
            if (step == fatal) std::raise(SIGKILL);
        };
        Buy(fatal == Step::Paid ? StoreAnswer::Hold : StoreAnswer::Ok);
        app->Frames(3);
        reached(Step::Paid);
        reached(Step::Over);
    }
    void FailOnceAt(Step failing) {
        reached = [this, failing](Step step) {
            if (step != failing) return;
            // Cleared before the throw, so the same step passes the next time. Read no capture
            // after this line, because the assignment may destroy the running lambda.
            reached = nullptr;
            throw std::runtime_error("broken");
        };
    }
    static std::string Granted() { return Prefs::GetString("granted"); }
    static bool IsMasked() { return Scene::Find("UIRoot/UICanvas/IAPMask")->IsActive(); }
    Json LastEvent() { return bridge->Arguments["ThinkingAnalyticsSDK.track"]; }

    Testing::TempFolder data;
    std::optional<Testing::TestApp> app;
    std::shared_ptr<Testing::FakeBridge> bridge;
    std::shared_ptr<WatchedShop> shop;
    Action<Step> reached;
};

class KilledPurchase : public Purchases, public testing::WithParamInterface<Step> {};

TEST_P(KilledPurchase, IsGrantedExactlyOnce) {
    // The purchase dies in a child process, but its files lie in this test's folder, where the
    // starts below find them.
    ASSERT_EXIT(BuyAndDieAt(GetParam()), testing::KilledBySignal(SIGKILL), "");
    // Until the frame of the grant is saved, nothing on the device knows which offer it was.
    const std::string once = GetParam() < Step::BeforeConfirm ? "7=0;" : "7=100;";
    // The first start delivers what was left over, and the second shows that it is not delivered
    // again.
    for (int start = 0; start < 2; ++start) {
        Start();
        EXPECT_EQ(Granted(), once);
    }
}

INSTANTIATE_TEST_SUITE_P(At, KilledPurchase, testing::ValuesIn(MembersOf<Step>()),
                         [](const auto& info) { return NameOf(info.param); });

TEST_F(Purchases, APaidOneIsGrantedAndReportedBehindTheMask) {
    Start();
    EXPECT_EQ(StoreExtend::I().GetPriceString("7") + StoreExtend::I().GetPriceString("8"), "$4.99$2.5");
    Buy(StoreAnswer::Ok);
    EXPECT_TRUE(IsMasked());
    EXPECT_EQ(LastEvent().dump(), R"(["purchase_click",{"id":100,"product_id":"7","level_id":12}])");
    // Drops the click event checked above, so that the list below holds only the calls made once
    // the purchase went through.
    bridge->Calls.clear();
    app->Frames(2);

    EXPECT_FALSE(IsMasked());
    EXPECT_EQ(Granted(), "7=100;");
    EXPECT_THAT(bridge->Calls,
                ElementsAre("ThinkingAnalyticsSDK.track", "FirebaseSDK.logEvent", "AppsflyerSDK.sendEvent",
                            "FirebaseSDK.logEvent", "FacebookSDK.logPurchase", "ThinkingAnalyticsSDK.userAdd"));
    EXPECT_EQ(bridge->Arguments["AppsflyerSDK.sendEvent"][1]["af_revenue"], "4.99");
}

TEST_F(Purchases, ACancelledFailedOrUnknownOneGrantsNothingAndLiftsTheMask) {
    Start();
    const std::tuple<StoreAnswer, const char*, const char*> cases[]{{StoreAnswer::Cancel, "7", "UserCancelled"},
                                                                    {StoreAnswer::Fail, "7", "PaymentDeclined"}};
    for (const auto& [answer, product, reason] : cases) {
        Buy(answer, 100, product);
        app->Frames(2);
        EXPECT_FALSE(IsMasked());
        EXPECT_EQ(LastEvent()[1]["info"], reason);
    }
    // An unknown product is turned down at once: the mask is already gone without a frame having
    // run.
    Buy(StoreAnswer::Ok, 100, "99");
    EXPECT_FALSE(IsMasked());
    EXPECT_THAT(app->TakeErrors(), ElementsAre("No product has id 99"));
    // One more start, because a purchase wrongly kept as paid would be granted only then.
    Start();
    EXPECT_EQ(Granted(), "");
}

TEST_F(Purchases, NeitherASecondRequestNorALeftoverTakesTheRunningOnesGoods) {
    Start();
    Buy(StoreAnswer::Ok);
    Product leftover = *shop->FindProduct("8");
    leftover.TransactionId = "old";
    // Arrives while the purchase of 7 is still open. It is granted with offer 0 and must not use
    // up offer 100.
    Billing::Deliver(*shop->Listener, leftover);
    // Refused because 7 is still running, so offer 200 never appears in the result.
    Buy(StoreAnswer::Ok, 200, "8");
    app->Frames(3);
    EXPECT_EQ(Granted(), "8=0;7=100;");
}

TEST_F(Purchases, AFailedGrantComesBackWithItsOfferAndAFailedReportDoesNot) {
    Start();
    // Throws before the grant is written, so the purchase stays unconfirmed and keeps offer 100
    // for the next start.
    FailOnceAt(Step::BeforeGrant);
    Buy(StoreAnswer::Ok);
    app->Frames(2);
    EXPECT_FALSE(IsMasked());
    // Throws after "8=200;" was written. The goods are already out, so this purchase must not
    // return, and the next start adds only "7=100;".
    FailOnceAt(Step::Reporting);
    Buy(StoreAnswer::Ok, 200, "8");
    app->Frames(2);
    EXPECT_EQ(app->TakeErrors().size(), 2u);

    Start();
    EXPECT_EQ(Granted(), "8=200;7=100;");
}

}  // namespace
}  // namespace Desktop
