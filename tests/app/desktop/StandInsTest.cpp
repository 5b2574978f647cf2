#include "app/desktop/StandIns.h"

#include "app/desktop/JsonLinesFile.h"
#include "core/ui/UIRoot.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "shell/sdk/AdvertisingProxy.h"
#include "shell/sdk/MaxSDK.h"
#include "shell/store/StoreExtend.h"
#include "shell/store/StoreProduct.h"
#include "tests/support/Pointer.h"
#include "tests/support/ShippedAssets.h"

namespace Desktop {
namespace {

using namespace Shell;

class PlayerFacingStandIns : public testing::Test {
protected:
    PlayerFacingStandIns() {
        InstallStandIns(Mode::Player);
        Testing::LoadShippedAssets(app);
        const auto game = Node::Create("game", UIRoot::Create()->UIRootGuide);
        // Anchors from 0 to 1 stretch the button over its whole parent, so no tap can miss it by
        // position.
        game->SetAnchors(Vec2(0), Vec2(1));
        game->AddComponent<Button>()->onClick.Add([this] { outcome += "leak;"; });
    }

    void Tap(const std::string& path) { Testing::Tap(app, Scene::Find(path)); }

    Testing::TestApp app;
    std::string outcome;
};

TEST_F(PlayerFacingStandIns, AnAdBlocksTheGameUntilItIsSkippedOrWatched) {
    MaxAndroidSDK::Initialize();
    // Lets one second pass after the call, which counts towards the times below.
    const auto show = [this] {
        AdvertisingProxy::ShowRewardAds([this](const std::string& status) { outcome += status + ";"; }, "place");
        app.Run(1s);
    };
    show();
    // A tap on the bar neither ends the ad nor reaches the game; only the button after it gives
    // "skip;".
    Tap("uiTestAd/Body/Card/uiBar");
    Tap("uiTestAd/Body/Card/uiBtnSkipAd");
    // Long enough for a whole ad, to show that a skipped one does not report a second time.
    app.Run(10s);
    EXPECT_EQ(outcome, "skip;");

    show();
    // With the second spent in show this makes 4.5 seconds, still too early for the reward. One
    // more makes 5.5, and it has come.
    app.Run(3.5f);
    EXPECT_EQ(outcome, "skip;");
    app.Run(1s);
    EXPECT_EQ(outcome, "skip;succ;");
    EXPECT_FALSE(Scene::Find("uiTestAd"));
}

TEST_F(PlayerFacingStandIns, ThePurchaseSheetBuysOrCancels) {
    StoreExtend& store = StoreExtend::I();
    store.OnPurchaseFailedListener = [this] { outcome += "failed;"; };
    store.OnProcessPurchaseListener = [this](const std::string& offer, const Product&, bool) {
        outcome += offer + ";";
        return 1;
    };
    store.Init();
    app.Frames(2);
    for (const std::string button : {"uiBtnTestCancel", "uiBtnTestBuy"}) {
        // Takes the first product of the shipped table, so the test depends on no particular id.
        // The 5 is the offer that comes back in the outcome.
        store.Purchase(5, StoreProduct::Instance().All.begin()->first, 1);
        app.Run(0.5f);
        Tap("uiTestPurchase/Body/Sheet/" + button);
        app.Run(0.5f);
    }
    EXPECT_EQ(outcome, "failed;5;");
    EXPECT_THAT(Files::Read(app.DataFolder() / "analytics.jsonl").value(), testing::HasSubstr("purchase_finish"));
}

TEST(JsonLinesFile, KeepsTheLatestRecordsWithinItsCap) {
    Testing::TestApp app;
    const auto path = app.DataFolder() / "log.jsonl";
    for (int run = 0; run < 20; ++run) {
        // Each run opens the same file again, so the cap has to hold across openings. Twenty runs
        // of five records number them 0 to 99, and the last must still be there.
        JsonLinesFile file(path, 500);
        for (int i = 0; i < 5; ++i) file.Append({{"n", run * 5 + i}});
    }
    const std::string latest = Files::Read(path).value();
    EXPECT_LE(latest.size(), 500u);
    EXPECT_LE(std::filesystem::file_size(path.string() + ".old"), 500u);
    EXPECT_EQ(Json::parse(Split(latest, '\n').back())["n"], 99);
}

}  // namespace
}  // namespace Desktop
