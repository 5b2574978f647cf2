/*
 * Drives the ad, network and tracking wrappers through a fake bridge, in both directions. Replies
 * are sent in as the native side would send them, and the outgoing calls are read back by name,
 * order and arguments. Ad callbacks append to a shared list through Note, so a test can tell who
 * was called, how often and with what text.
 */
#include "engine/storage/Prefs.h"
#include "shell/analytics/TrackEvent.h"
#include "shell/sdk/AdvertisingProxy.h"
#include "shell/sdk/FirebaseSDK.h"
#include "shell/sdk/MaxSDK.h"
#include "shell/sdk/VHUtils.h"
#include "tests/support/FakeBridge.h"

namespace Shell {
namespace {

using testing::ElementsAre;
using enum TrackPlatform;

class Sdk : public testing::Test {
protected:
    // Runs frames after the reply so that callbacks have been made by the time it returns.
    void Reply(const std::string& method, const std::string& text,
               const std::string& object = AdvertisingProxy::ObjectName) {
        Bridge::Reply(object, method, text);
        app.Frames();
    }
    AdvertisingProxy::Callback Note(const std::string& who) {
        return [this, who](const std::string& text) { heard.push_back(who + ":" + text); };
    }

    Testing::TestApp app;
    std::shared_ptr<Testing::FakeBridge> bridge = Testing::FakeBridge::Install();
    StringList heard;
};

TEST_F(Sdk, AnAdClosesOnceForItsLatestCallerWhateverTheReplyHolds) {
    MaxAndroidSDK::Initialize();
    const std::pair<const char*, const char*> replies[]{
        {R"({"Status": "succ"})", "b:succ"}, {"succ", "b:"}, {"[1]", "b:"}, {"{}", "b:"}, {"", "b:"}};
    for (const auto& [reply, expected] : replies) {
        AdvertisingProxy::ShowRewardAds(Note("a"), "first");
        // The second request replaces the first caller, so "a" must never be heard.
        AdvertisingProxy::ShowRewardAds(Note("b"), "second");
        // Closing an interstitial must leave the waiting reward callback alone.
        Reply("OnInterstitialAdClose", reply);
        Reply("OnRewardAdClose", reply);
        // The first close used up the callback, so this repeat stays silent.
        Reply("OnRewardAdClose", reply);
        // The exchange also empties the list for the next round. A reply that is no JSON object,
        // or has no Status, still closes the ad but with an empty text.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(expected)) << reply;
    }
}

TEST_F(Sdk, ACloseCallbackMayShowTheNextAd) {
    MaxAndroidSDK::Initialize();
    AdvertisingProxy::RegisterInterstitialListener(nullptr, Note("paid"));
    // The first callback registers another one while it runs. If the stored callback were cleared
    // after the call instead of before it, "next" would be lost.
    AdvertisingProxy::ShowInterstitialAds([this] { AdvertisingProxy::ShowInterstitialAds(Note("next"), "b"); }, "a");
    Reply("OnInterstitialAdClose", R"({"Status": "one"})");
    // The impression reaches the registered listener as raw text and must not use up the waiting
    // close callback.
    Reply("OnInterstitialAdImpression", "raw");
    Reply("OnInterstitialAdClose", R"({"Status": "two"})");
    EXPECT_THAT(heard, ElementsAre("paid:raw", "next:two"));
}

TEST_F(Sdk, TheCountryIsAskedForUntilItIsKnownAndThenNeverAgain) {
    const std::string ask = "AdvertisingProxy.getCountry";
    MaxAndroidSDK::Initialize();
    app.Run(2.5f);
    // Fits one question at the start and one each second after it: 0, 1 and 2 s.
    EXPECT_EQ(bridge->Count(ask), 3);
    EXPECT_EQ(AdvertisingProxy::GetCountryPro(), "Empty");
    bridge->Answers[ask] = [] { return "BR"; };
    app.Run(5s);
    // The fourth question gets the answer, and the rest of the 5 s must pass without another.
    EXPECT_EQ(bridge->Count(ask), 4);

    // The country has to outlast the restart, and the new bridge has no answer for it, so "BR" can
    // only come from what was kept.
    app.Restart();
    bridge = Testing::FakeBridge::Install();
    MaxAndroidSDK::Initialize();
    EXPECT_EQ(AdvertisingProxy::GetCountryPro(), "BR");
    EXPECT_THAT(bridge->Calls, ElementsAre("AdvertisingProxy.initialize"));
}

TEST_F(Sdk, OnlyAOneMeansOffline) {
    std::vector<bool> online;
    VHUtils::Initialize();
    VHUtils::RegisterNetworkStatus([&](bool state) { online.push_back(state); });
    // An empty text counts as online, just like "0".
    for (const char* text : {"0", "", "1"}) Reply("OnNetworkStatus", text, VHUtils::ObjectName);
    EXPECT_THAT(online, ElementsAre(true, true, false));
}

TEST_F(Sdk, EventsKeepTheirParametersOrderAndTypes) {
    TrackEvent& event = TrackEvent::I();
    // Never sent: starting the next event must discard "gone".
    event.Track("old").Add("gone", 1);
    // Adding "z" again changes its value and type but keeps its first place, and an empty optional
    // is written as 0.0.
    event.Track("e").Add("z", 1).Add("text", "t").Add("f", 4.99f).Add("none", std::optional<double>()).Add("z", true);
    // Sending does not use up the event, so naming a platform twice sends it twice.
    event.Send(Firebase, ThinkingAnalytics, Firebase);
    EXPECT_THAT(bridge->Calls,
                ElementsAre("FirebaseSDK.logEvent", "ThinkingAnalyticsSDK.track", "FirebaseSDK.logEvent"));
    EXPECT_EQ(bridge->Arguments["FirebaseSDK.logEvent"].dump(), R"(["e",{"z":true,"text":"t","f":4.99,"none":0.0}])");
}

TEST_F(Sdk, SwitchedOffOnlyUserPropertiesGoOut) {
    TrackEvent& event = TrackEvent::I();
    event.Enable = false;
    event.LogAdRevenue("m", "n", 0.5, "US", "unit", "type", "place", "");
    // Send stays silent while switched off. Of the two platforms given to UserSet only Firebase
    // leads to a bridge call, and the flag arrives there as the text "True".
    event.Track("e").Add("Payer", true).Send(ThinkingAnalytics).UserSet(Appsflyer, Firebase).UserAdd();
    EXPECT_THAT(bridge->Calls, ElementsAre("FirebaseSDK.setUserProperty", "ThinkingAnalyticsSDK.userAdd"));
    EXPECT_EQ(bridge->Arguments["FirebaseSDK.setUserProperty"].dump(), R"(["Payer","True"])");
}

TEST_F(Sdk, AMapThatCannotBeWrittenGoesAsNullAndItsErrorIsForwardedOnRequest) {
    for (const bool forward : {false, true}) {
        FirebaseSDK::Initialize(forward);
        // A lone 0xFF byte is not valid UTF-8, so the parameters cannot be written as JSON; the
        // event still goes out, with null in their place.
        TrackEvent::I().Track("e").Add("name", "\xff").Send(Appsflyer);
        EXPECT_EQ(bridge->Arguments["AppsflyerSDK.sendEvent"].dump(), R"(["e",null])");
        EXPECT_THAT(app.TakeErrors(), ElementsAre(testing::StartsWith("ThinkingAnalytics: unexpected exception: ")));
        // The count starts at 0 and must reach 1 only in the second round, when forwarding is on.
        EXPECT_EQ(bridge->Count("FirebaseSDK.logCrash"), forward);
    }
}

}  // namespace
}  // namespace Shell
