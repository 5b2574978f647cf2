/*
 * Boots the app from its launch prefab against a faked native bridge and checks which SDK calls go
 * out, in which order, and when the launch view gives way to the entry node. Launch has to come
 * first, because it creates the app and the bridge that the other helpers and the checks use. A
 * test then answers the consent request or lets it time out, and HandsOver runs the app until the
 * entry node exists. Later tests feed in replies, throwing SDKs and damaged or incomplete asset
 * folders, and look at the errors that were logged.
 */
#include "core/localization/LangMgr.h"
#include "core/timer/TimerHeap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "shell/sdk/GoogleUserMessagingPlatform.h"
#include "shell/ui/ShowFPS.h"
#include "tests/support/FakeBridge.h"

namespace Shell {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Consent = GoogleUserMessagingPlatform;

constexpr char AdsStart[] = "AdvertisingProxy.initialize";
constexpr char ConsentString[] = "FirebaseSDK.monitorConsentString";

class Boot : public testing::Test {
protected:
    // Replaces an app left by an earlier call, so a loop can launch repeatedly with fresh counts.
    // The overlaid entry prefab is a bare inactive node that stands in for the real game, and
    // overlay and bridge are both in place before the launch prefab is instantiated.
    void Launch(AppOptions options = {}) {
        app.emplace(std::move(options));
        app->Overlay("Prefabs/ApplicationHotFixEntry.prefab", R"(<Node name="bare" active="false"/>)");
        bridge = Testing::FakeBridge::Install();
        bridge->Answers["AdvertisingProxy.getCountry"] = [] { return "NZ"; };
        Assets::Load<Template>("Scenes/Launch.prefab")->Instantiate();
    }
    // Runs frames after the reply so that its effects have happened before the caller checks them.
    void AnswerConsent(const std::string& code) {
        Bridge::Reply(Consent::ObjectName, "OnConsentGatheringComplete", code);
        app->Frames();
    }
    // Gives up after 10 s and returns false, which is how the tests for a failed start recognise
    // one.
    bool HandsOver() {
        return app->RunUntil([] { return static_cast<bool>(Scene::Find("ApplicationHotFixEntry")); }, 10s);
    }
    static bool ShowsLaunchView() {
        return Scene::Find("UIRoot/UICanvas/TopRoot/UILaunchLoading")->IsActiveInHierarchy();
    }

    std::optional<Testing::TestApp> app;
    std::shared_ptr<Testing::FakeBridge> bridge;
};

TEST_F(Boot, WithConsentTheSdksStartInOrderAndTheGameTakesOver) {
    Launch();
    // No answer has come yet, so the start must still be waiting on the launch view.
    app->Frames(10);
    EXPECT_TRUE(ShowsLaunchView());
    AnswerConsent("2");
    ASSERT_TRUE(HandsOver());

    // Being under one second shows that the answer ended the wait, rather than the three-second
    // timeout.
    EXPECT_LT(Time::Now(), 1);
    // The whole list is compared, so an extra, missing or swapped call fails the test.
    EXPECT_EQ(bridge->Calls,
              (StringList{"FirebaseSDK.initialize", "GoogleUserMessagingPlatform.requestConsentInfo", AdsStart,
                          "AdvertisingProxy.getCountry", ConsentString, "ThinkingAnalyticsSDK.initialize",
                          "ThinkingAnalyticsSDK.identify", "ThinkingAnalyticsSDK.enableAutoTrack",
                          "AppsflyerSDK.setCustomerUserId", "AppsflyerSDK.initialize", "FacebookSDK.initialize"}));
    // The overlaid prefab declares this node inactive, so the start itself must have activated it.
    EXPECT_TRUE(Scene::Find("ApplicationHotFixEntry")->IsActive());
    EXPECT_EQ(Scene::Roots().back()->Name(), "NotificationCenter");
    EXPECT_NE(LangMgr::GetTxt("10766"), "");
    EXPECT_FALSE(ShowFPS::Instance());
}

TEST_F(Boot, WithoutAnAnswerAdsStartAfterThreeSecondsAndALateOneStillCounts) {
    Launch();
    int seconds = 0;
    // With no delay and a 1000 ms interval it fires at about 0, 1 and 2 s, which makes 3 by 2.95
    // s.
    TimerHeap::AddTimer(0, 1000, [&] { ++seconds; });
    app->Run(2.95f);
    EXPECT_EQ(bridge->Count(AdsStart), 0);
    EXPECT_EQ(seconds, 3) << "timers run while the start waits";
    // Moves from 2.95 s to 3.05 s, just across the timeout.
    app->Run(0.1f);
    EXPECT_EQ(bridge->Count(AdsStart), 1);
    EXPECT_EQ(Consent::Status(), Consent::ConsentStatus::RequestTimeOut);
    ASSERT_TRUE(HandsOver());
    EXPECT_EQ(bridge->Count(ConsentString), 0);

    // The late answer starts the consent string monitor but must not initialize ads a second time.
    AnswerConsent("2");
    EXPECT_EQ(bridge->Count(ConsentString), 1);
    EXPECT_EQ(bridge->Count(AdsStart), 1);
}

TEST_F(Boot, AnyReplyStartsAdsButOnlyAKnownOneEndsTheWait) {
    for (const auto& [code, endsWait] : {std::pair{"0", true}, {"1", true}, {"3", true}, {"9", false}}) {
        Launch();
        app->Frames();
        AnswerConsent(code);
        EXPECT_EQ(bridge->Count(AdsStart), 1) << code;
        ASSERT_TRUE(HandsOver());
        // The unknown code "9" starts ads at once, yet the handover still comes no earlier than
        // the 3 s timeout.
        EXPECT_EQ(Time::Now() < 3, endsWait) << code;
        EXPECT_EQ(bridge->Count(ConsentString), 0) << code;
    }
}

TEST_F(Boot, ConversionDataNamesTheSource) {
    Launch();
    ASSERT_TRUE(HandsOver());
    // A missing source counts as "Organic", while one that is not a string is passed on as null.
    const std::pair<const char*, Json> cases[]{
        {R"({"media_source": "poster"})", "poster"}, {"{}", "Organic"}, {R"({"media_source": 7})", nullptr}};
    for (const auto& [data, source] : cases) {
        Bridge::Reply("AppsflyerSDK", "OnConversionDataSuccess", data);
        app->Frames();
        EXPECT_EQ(bridge->Arguments["ThinkingAnalyticsSDK.userSet"][0].at("Source"), source);
    }
}

TEST_F(Boot, TheDebugSwitchAddsTheFrameRate) {
    Launch();
    // Launch creates the app, so the overlay can only follow it; the start must read this setting
    // afterwards, while HandsOver runs.
    app->Overlay("FrameworkSetting.json", R"({"IsDebug": true})");
    ASSERT_TRUE(HandsOver());
    app->Run(1s);
    EXPECT_THAT(ShowFPS::Instance()->GetNode()->GetComponentInChildren<Text>()->text,
                testing::StartsWith("60.00 FPS - "));
}

TEST_F(Boot, AFailingSdkEndsTheStartOnTheLaunchView) {
    Launch();
    // This is the last SDK call of a normal start, so the failure comes after the others have been
    // made.
    bridge->Answers["FacebookSDK.initialize"] = []() -> Json { throw std::runtime_error("native failure"); };
    EXPECT_FALSE(HandsOver());
    EXPECT_THAT(app->TakeErrors(), testing::ElementsAre(HasSubstr("native failure")));
    EXPECT_TRUE(ShowsLaunchView());
}

TEST_F(Boot, ABrokenDownloadIsDroppedAndTheStartWaitsForTheShippedAssets) {
    const Testing::TempFolder data;
    // The folder is filled before Launch, so the start finds the broken download already there.
    data.Write("Android/Ver.dis", "99");
    data.Write("Android/ABAssetsInfo.dis", "GameRes|00000000000000000000000000000000|7|99|AssetBundleManifest\n");
    data.Write("Android/GameRes/GameRes", "garbage");
    Launch({.dataFolder = data.Path()});
    EXPECT_TRUE(HandsOver());
    EXPECT_FALSE(app->TakeErrors().empty());
    EXPECT_NE(LangMgr::GetTxt("10766"), "");
    // The app is a fixture member and would outlive the local temporary folder, so it is ended
    // here while the folder still exists.
    app.reset();
}

TEST_F(Boot, WithoutAShippedManifestTheStartEndsWithAnError) {
    namespace fs = std::filesystem;
    // The temporary app fills in the options and is gone by the end of this statement; the path is
    // a copy and stays valid.
    const fs::path built = (Testing::TestApp(), App::Options().assetsFolder);
    const Testing::TempFolder assets;
    fs::create_directory_symlink(built / "Resources", assets.Path() / "Resources");
    fs::create_directory(assets.Path() / "Android");
    // Copies these two lists and no bundle, so the start knows of the shipped bundles but cannot
    // open them.
    for (const char* file : {"Android/Ver.dis", "Android/ABAssetsInfo.dis"})
        fs::copy(built / file, assets.Path() / file);

    Launch({.assetsFolder = assets.Path()});
    EXPECT_FALSE(HandsOver());
    EXPECT_THAT(app->TakeErrors(), Contains(HasSubstr("shipped bundles")));
    EXPECT_TRUE(ShowsLaunchView());
    app.reset();
}

}  // namespace
}  // namespace Shell
