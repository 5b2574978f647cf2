/*
 * Runs a complete update: a loopback server offers a newer set of bundles, the launch prefab
 * downloads them, and the game that takes over must come from that set. The settings overlay has
 * to point at the server before the launch prefab is instantiated. The launch view is watched
 * during the download and checked again after the handover.
 */
#include "core/localization/LangMgr.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "shell/Prelude.h"
#include "tests/support/BundleSet.h"
#include "tests/support/FakeBridge.h"
#include "tests/support/LoopbackServer.h"

namespace Shell {
namespace {

TEST(BootWithUpdate, ShowsItsProgressAndHandsOverToTheDownloadedGame) {
    Testing::TestApp app;
    // Both bundles hold content that can be recognised later: the text "fresh" and a child node of
    // that name under the entry prefab.
    const Testing::BundleSet update{
        .version = 99,
        .bundles = {{"tables",
                     {{"Configs/Config0/TLanguage.json", R"({"1": {"EN": "fresh"}})"},
                      {"Configs/Config0/TNotificationData.json", "{}"}}},
                    {"entry", {{"Prefabs/ApplicationHotFixEntry.prefab", R"(<Node><Node name="fresh"/></Node>)"}}}}};
    const std::string folder = "/Android/" + Device::AppVersion() + "/";
    Testing::LoopbackServer server([files = update.Files(true), folder](const auto& request, auto& response) {
        // Strips the leading folder, so "/Android/<version>/name" looks up "name"; a request
        // outside the set makes at() throw.
        response.body = files.at(request.path.substr(folder.size()));
    });
    app.Overlay("FrameworkSetting.json",
                Json{{"UseRemoteAssetBundle", true}, {"GameAssetRemoteUrl", server.Url()}}.dump());
    const auto bridge = Testing::FakeBridge::Install();
    Assets::Load<Template>("Scenes/Launch.prefab")->Instantiate();
    app.Frames();

    const auto view = Scene::Find("UIRoot/UICanvas/TopRoot/UILaunchLoading");
    const auto status = view->Find<Text>("uiTxtLoading");
    bool showedProgress = false;
    ASSERT_TRUE(app.RunUntil([&] {
        std::this_thread::sleep_for(1ms);  // the server runs on real time
        // The progress shows only for a while, so every poll adds to the flag and one sighting is
        // enough.
        showedProgress |= status->text == "Update" && view->Find<Text>("uiProgress/uiProgressTxt")->text.ends_with('%');
        // Looks for the child and not just the entry node, since it is the child that marks the
        // downloaded prefab.
        return static_cast<bool>(Scene::Find("ApplicationHotFixEntry/fresh"));
    }));
    EXPECT_TRUE(showedProgress);
    // Once the game has taken over, the status text is cleared and the progress bar hidden again.
    EXPECT_EQ(status->text, "");
    EXPECT_FALSE(view->Find("uiProgress")->IsActive());
    EXPECT_EQ(LangMgr::GetTxt("1"), "fresh");
    EXPECT_EQ(bridge->Arguments["ThinkingAnalyticsSDK.timeEvent"], Json::array({"hotfix_end"}));
}

}  // namespace
}  // namespace Shell
