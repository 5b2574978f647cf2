/*
 * Checks what crosses between the engine and the platform: replies through the Bridge, and
 * purchases through Billing. Replies wait in a queue until a frame hands them to their listeners.
 * A purchase is granted, saved and only then confirmed to the shop, so a failure at either later
 * step must neither lose the grant nor repeat it. Shop and Granter stand for the two sides, and
 * BillingTest joins them.
 */
#include "engine/platform/Billing.h"
#include "engine/platform/Bridge.h"
#include "engine/storage/Prefs.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestApp.h"

namespace Engine {
namespace {

using namespace Testing;
using namespace testing;

TEST(Bridge, RepliesArriveBetweenFramesAndAFailingOneStopsNoOther) {
    TestApp app;
    std::vector<std::string> heard;
    Bridge::Listen("Ads", "OnClose", [&](const std::string& text) {
        if (text == "bad") throw std::runtime_error("bad reply");
        heard.push_back(text);
    });
    for (const char* text : {"first", "bad", "last"}) Bridge::Reply("Ads", "OnClose", text);
    // Nobody listens for this one, and it is dropped without an error: the list of errors below
    // holds the bad reply alone.
    Bridge::Reply("Nobody", "OnClose", "stray");
    EXPECT_THAT(heard, IsEmpty());

    app.Frames();
    EXPECT_THAT(heard, ElementsAre("first", "last"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("bad reply")));
}

// Counts only the confirmations that get through; while unreachable it throws before counting.
struct Shop : BillingBackend {
    void Confirm(const std::string&) override {
        if (isUnreachable) throw std::runtime_error("the shop is unreachable");
        ++confirmed;
    }

    bool isUnreachable = false;
    int confirmed = 0;
};

struct Granter : BillingListener {
    void OnInitialized() override {}
    void OnInitializeFailed(BillingFailure) override {}
    void OnPurchaseFailed(const Product&, const std::string&) override {}
    void OnPurchaseDeferred(const Product&) override {}
    PurchaseResult ProcessPurchase(const Product&) override {
        // Adds to the balance instead of setting it, so a purchase granted twice would show as 200
        // coins.
        Prefs::SetInt("coins", Prefs::GetInt("coins") + 100);
        return PurchaseResult::Complete;
    }
};

struct BillingTest : Test {
    void Deliver() {
        // Installed on each delivery, since one test delivers again after a restart. The Shop
        // itself is the fixture's, so its count outlives the restart.
        Billing::Install(shop);
        Billing::Deliver(granter, {.TransactionId = "t1"});
    }

    TestApp app;
    std::shared_ptr<Shop> shop = std::make_shared<Shop>();
    Granter granter;
};

TEST_F(BillingTest, TheShopHearsOfAGrantOnlyOnceItIsSaved) {
    {
        // The disk is full only inside this block. In 3 s no confirmation goes out and one error
        // is logged; the 2 s after it leave time for the save to be tried again.
        const FullDisk full;
        Deliver();
        app.Run(3s);
    }
    EXPECT_EQ(shop->confirmed, 0);
    EXPECT_THAT(app.TakeErrors(), SizeIs(1));
    app.Run(2s);
    EXPECT_EQ(shop->confirmed, 1);
}

TEST_F(BillingTest, AGrantThatWasSavedButNotConfirmedIsNotRepeated) {
    shop->isUnreachable = true;
    Deliver();
    // No frame has run since Deliver, so saving the grant and trying to confirm it both happen
    // within that call.
    EXPECT_THAT(app.TakeErrors(), SizeIs(1));

    app.Restart();
    shop->isUnreachable = false;
    Deliver();
    EXPECT_EQ(shop->confirmed, 1);
    // After the restart the same transaction is confirmed but not granted again: 100 coins, not
    // 200.
    EXPECT_EQ(Prefs::GetInt("coins"), 100);
}

}  // namespace
}  // namespace Engine
