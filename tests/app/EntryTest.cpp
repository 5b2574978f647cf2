// The whole start, from the launch scene to the first window, on the shipped content and the desktop's stand-ins.
#include "app/Launch.h"
#include "app/desktop/StandIns.h"
#include "core/localization/LangMgr.h"
#include "engine/platform/Device.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "framework/views/UIWindowManager.h"
#include "game/player/DB.h"
#include "game/screens/UIWindowHelper.h"
#include "tests/support/TestApp.h"

namespace HotFix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Runs the program's start inside a test app, then judges it by the open window, the saved data
// and the analytics file. Tests that need an older save write its keys before they launch.
class Entry : public testing::Test {
protected:
    // A view that is missing and one that is inactive both count as gone.
    static bool IsLaunchViewUp() {
        const Ref<Node> view = Scene::Find("UIRoot/UICanvas/TopRoot/UILaunchLoading");
        return view && view->IsActive();
    }
    /// True when the launch view has gone.
    bool Start(Seconds limit = 10s) {
        // A test may start twice, and events left from the first run would break the checks that
        // the second did not send them.
        std::filesystem::remove(AnalyticsFile());
        Desktop::InstallStandIns(Desktop::Mode::Scripted);
        Skyburst::Launch();
        // The view has to be seen first; otherwise a start that never showed it would pass at once
        // as one where it has gone.
        EXPECT_TRUE(app.RunUntil(IsLaunchViewUp, 1s));
        return app.RunUntil(std::not_fn(IsLaunchViewUp), limit);
    }
    std::filesystem::path AnalyticsFile() const { return app.DataFolder() / "analytics.jsonl"; }
    std::string Analytics() const { return Files::Read(AnalyticsFile()).value(); }
    static UIWindowManager& Windows() { return UIWindowManager::Instance(); }

    Testing::TestApp app;
};

TEST_F(Entry, ANewPlayerGoesStraightIntoTheFirstLevelAndIsRecordedOnce) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Windows().CurrentWindow()->WindowId, UIWindowId::UI_GAME_SKYBURST);
    EXPECT_FALSE(Windows().GetWindow(UIWindowId::UI_HOME_BALLOON_WINDOW));
    EXPECT_EQ(DB::User().SetupAppVer(), Device::AppVersion());
    EXPECT_THAT(Analytics(), AllOf(HasSubstr("UserGrayLabel"), HasSubstr("InstallVersion"), HasSubstr("start_login"),
                                   HasSubstr("sound_statue"), HasSubstr("heart_get"), HasSubstr("HeartNum")));
    // Kept to show that the restart reads the saved label and does not draw up a new one.
    const int label = DB::User().UserGrayLabel;

    app.Restart(TimeSpan::FromMilliseconds(1'007));
    ASSERT_TRUE(Start());
    EXPECT_EQ(DB::User().UserGrayLabel(), label);
    EXPECT_EQ(DB::Track().OpenCount(), 2);
    // The second start reports the opening but not the events of a first install.
    EXPECT_THAT(Analytics(),
                AllOf(HasSubstr("OpenNum"), Not(HasSubstr("UserGrayLabel")), Not(HasSubstr("InstallVersion"))));
}

TEST_F(Entry, AnOlderSaveIsBroughtUpToDateAndOpensAtHome) {
    // The stars lie under a key of their own here. The start has to move all 12 into the items and
    // leave 0 behind, so that they are not counted twice.
    Prefs::SetInt("User.level", 6);
    Prefs::SetInt("User.levelStars", 12);
    constexpr int kSwedish = 33;
    LangMgr::Setlanguage(kSwedish);
    ASSERT_TRUE(Start());

    EXPECT_EQ(Windows().CurrentWindow()->WindowId, UIWindowId::UI_HOME_BALLOON_WINDOW);
    EXPECT_EQ(DB::User().Intelligence(), 90);
    EXPECT_EQ(DB::User().LastIntelligence(), 90);
    EXPECT_EQ(DB::User().GetItemNum(ItemID::Star), 12);
    EXPECT_EQ(DB::User().LevelStars(), 0);
    EXPECT_EQ(LangMgr::GetLanguage(), ToInt(SystemLanguage::English));
}

TEST_F(Entry, TheLaunchViewGoesWhenTheStartEndsARoundingErrorShortOfAFullBar) {
    Prefs::SetInt("User.level", 6);
    // Launches by hand, since Start would let time pass and this test has to decide how much time
    // each frame takes.
    Desktop::InstallStandIns(Desktop::Mode::Scripted);
    Skyburst::Launch();
    // Frames without time keep the bar where it is while the start goes on.
    const auto runTimeless = [&](const std::function<bool()>& until) {
        // The frame limit turns a start that hangs into a failed assertion, not an endless loop.
        for (int frame = 0; frame < 10'000 && !until(); ++frame) app.App().Frame(0);
        return until();
    };
    ASSERT_TRUE(runTimeless([] { return Scene::Find("ApplicationHotFixEntry") != nullptr; }));
    app.App().Frame(0);
    // Nine steps of a third of a second add up to a float's breadth below full, where the finishing step is too small
    // to move the bar.
    for (int frame = 0; frame < 9; ++frame) app.App().Frame(1.0 / 3);
    // Shows that the start is still under way when the bar stops just short of full.
    ASSERT_FALSE(Windows().CurrentWindow());
    // The window opens during frames without time, so the bar cannot have moved and the launch
    // view must still be up. Once time runs again, it has two seconds to go.
    ASSERT_TRUE(runTimeless([] { return Windows().CurrentWindow() != nullptr; }));
    EXPECT_TRUE(IsLaunchViewUp());
    EXPECT_TRUE(app.RunUntil(std::not_fn(IsLaunchViewUp), 2s));
}

TEST_F(Entry, ABrokenTableIsNamedAndHoldsTheLaunchViewWithoutTouchingProgress) {
    Prefs::SetInt("User.level", 6);
    Prefs::SetInt("User.levelStars", 12);
    // A lone brace is not valid JSON, so reading this table fails.
    app.Overlay("Configs/Config0/TStore.json", "{");
    // False is the result wanted: the view came up and was still there after five seconds.
    EXPECT_FALSE(Start(5s));

    // ElementsAre with one matcher demands exactly one error, and that has to name the file.
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("TStore.json")));
    EXPECT_FALSE(Windows().CurrentWindow());
    // The stars are still under their old key and no items or hearts were written, so the start
    // stopped before it changed the save.
    EXPECT_EQ(Prefs::GetInt("User.level"), 6);
    EXPECT_EQ(Prefs::GetInt("User.levelStars"), 12);
    EXPECT_FALSE(Prefs::Has("User.items"));
    EXPECT_FALSE(Prefs::Has("HeartData.currentHeart"));
}

}  // namespace
}  // namespace HotFix
