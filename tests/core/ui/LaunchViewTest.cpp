/*
 * Checks the launch screen's text and progress, its rebuilding after being destroyed, and the
 * camera size for several screen heights.
 */
#include "core/ui/Loading.h"
#include "core/ui/UIRoot.h"
#include "engine/render/Camera.h"
#include "tests/support/TestApp.h"

namespace VFramework::Core {
namespace {

TEST(LaunchView, ShowsProgressAndIsMadeAgainAfterBeingDestroyed) {
    Testing::TestApp app;
    const auto top = UIRoot::Create()->UIRootTop;
    Loading& loading = Loading::Instance();
    loading.SetText("too early");
    loading.Show();

    // The percentage is cut off, not rounded (0.999 gives 99%), and stops at 100. A maximum of 0
    // counts as complete.
    const std::tuple<float, float, const char*> cases[]{
        {1.5, 3, "50%"}, {0.999, 1, "99%"}, {5, 3, "100%"}, {0, 0, "100%"}};
    for (const auto& [amount, max, text] : cases) {
        loading.SetProcess(amount, max);
        EXPECT_EQ(top->Find<Text>("UILaunchLoading/uiProgress/uiProgressTxt")->text, text);
    }

    loading.Hide(true);
    app.Frames();
    EXPECT_EQ(top->ChildCount(), 0);
    loading.Show();
    // The new view starts from its defaults, not from the 100% shown last.
    EXPECT_EQ(top->Find<Text>("UILaunchLoading/uiTxtLoading")->text, "Loading");
    EXPECT_EQ(top->Find<Image>("UILaunchLoading/uiProgress/uiProcessBar")->FillAmount(), 0);
}

TEST(LaunchView, TheCameraGrowsOnlyOnTallScreens) {
    // With the 0.05 inset, 2400 x 0.95 x 0.95 = 2166 exceeds 1920 and gives size 10.83; the other
    // two heights keep 9.6.
    for (const auto& [height, designHeight] : {std::pair{2400, 2166.f}, {1920, 1920.f}, {1440, 1920.f}}) {
        Testing::TestApp app({.screenWidth = 1080, .screenHeight = height});
        Screen::SetSafeInsets(0.05f, 0);
        EXPECT_FLOAT_EQ(UIRoot::Create()->UICamera->orthographicSize, 9.6f * designHeight / 1920) << height;
    }
}

}  // namespace
}  // namespace VFramework::Core
