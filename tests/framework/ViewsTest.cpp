/*
 * Checks the life of dialogs, windows and long lists on top of a test app. Dialogs write what
 * happens to them into one shared story, and the tests take it out and compare the order of its
 * entries. Taking it also empties it, so a test does this before the part it wants to observe.
 * Windows are checked through counters, and the list through the indices of the rows it keeps.
 */
#include "core/ui/UIRoot.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/views/ListView.h"
#include "framework/views/UIDialogManager.h"
#include "framework/views/UIWindowManager.h"
#include "tests/support/TestApp.h"

namespace VFramework::HotFix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum DialogAniType;

// A type of its own, so that Single gives the tests a list that no other vector of strings shares.
struct Story : std::vector<std::string> {};

std::vector<std::string> TakeStory() {
    return std::exchange(Single<Story>(), {});
}

/// Tells what happens to it under the name it is created with; without a name it closes at once.
class NamedDialog : public UIDialogView {
public:
    NamedDialog() : UIDialogView("uiNamed") {}

    void Click() const { _uiBtnOk->onClick(); }

private:
    void ParseComponentExt() override { AddClickEvent(_uiBtnOk, &NamedDialog::LeaveInAHurry); }
    void RegisterUIEvent() override { AddEventListener<NamedDialog>("ping", {this, &NamedDialog::Tell, "heard"}); }
    void Refresh(const Args& args) override {
        // Closes while the dialog is still being created, a case the manager has to survive.
        if (args.Empty()) return Close();
        _name = args.Get<std::string>(0);
    }
    // A dialog shown for the first time gets its name as an argument, while one brought back from
    // hiding gets none.
    void OnActive(const Args& args) override { Tell(args.Empty() ? "woken" : "active"); }
    void OnShowed() override {
        UIDialogView::OnShowed();
        Tell("showed");
    }
    void OnClosed() override {
        Tell("closed");
        UIDialogView::OnClosed();
    }
    void Tell(const char* what) const { Single<Story>().push_back(_name + " " + what); }

    // Leaves a motion and a timer running when it closes, then goes on after the wait. The timer
    // must end with the view, so "ticked" may not be heard, but the rest of the method must still
    // run.
    Task<> LeaveInAHurry() {
        _uiContentNode->ScaleTo(2, 1s);
        _clock.EverySecond({this, &NamedDialog::Tell, "ticked"});
        Close();
        co_await Delay(1s);
        Tell("rewarded");
    }

    Bound<Button> _uiBtnOk{this, "//uiBtnOk"};
    ViewTimer _clock{this};
    std::string _name;
};

class Views : public testing::Test {
protected:
    Views() {
        // The prefab has to be in place before a test shows a dialog, as NamedDialog asks for it
        // by name.
        app.Overlay("Prefabs/UI/UIDialog/uiNamed.prefab", R"(<Node><Node name="uiMask"><c.Image/></Node>
            <Node name="Root"><Node name="Content"><Node name="uiBtnOk"><c.Button/></Node></Node></Node></Node>)");
        UIRoot::Create();
    }
    static UIDialogManager& Dialogs() { return UIDialogManager::Instance(); }
    static Ref<NamedDialog> Show(const char* name, DialogAniType aniType = None) {
        return Dialogs().Show<NamedDialog>(aniType, {name});
    }

    Testing::TestApp app;
};

TEST_F(Views, HiddenDialogsWakeOldestFirstAndOnlyTheCurrentOneListens) {
    const auto a = Show("a"), b = Show("b"), c = Show("c");
    TakeStory();
    UIEvent::DispatchEvent<NamedDialog>("ping");
    Dialogs().Close(c);
    UIEvent::DispatchEvent<NamedDialog>("ping");
    Dialogs().Close(a);
    // Showing b and c hid the ones before them. Closing c wakes a, which has waited longest, and
    // not b, which was shown just before c.
    EXPECT_THAT(TakeStory(), ElementsAre("c heard", "c closed", "a woken", "a heard", "a closed", "b woken"));
}

TEST_F(Views, AnAnimatingDialogIgnoresClicks) {
    const auto dialog = Show("a", MoveIn);
    dialog->Click();
    app.Frames(20);
    // The entrance is still running after 20 frames and ends in the next one. Had a click got
    // through, "a closed" and later "a rewarded" would be in the story.
    EXPECT_THAT(TakeStory(), ElementsAre("a active"));
    app.Frames();
    Dialogs().Close(dialog, FadeMoveOut);
    dialog->Click();
    app.Run(2s);
    EXPECT_THAT(TakeStory(), ElementsAre("a showed", "a closed"));
}

TEST_F(Views, AClosingDialogNeverComesBack) {
    const auto waiting = Show("waiting"), queued = Show("queued"), replaced = Show("replaced");
    // Queued is closed while hidden, so it must leave the waiting line. Replaced is still fading
    // out when current appears, so its end may not wake waiting over current.
    Dialogs().Close(queued);
    Dialogs().Close(replaced, FadeOut);
    const auto current = Show("current");
    TakeStory();
    app.Run(1s);
    EXPECT_THAT(TakeStory(), ElementsAre("replaced closed"));
    EXPECT_EQ(Dialogs().CurrentView(), current);

    Dialogs().Close(current);
    EXPECT_THAT(TakeStory(), ElementsAre("current closed", "waiting woken"));
}

TEST_F(Views, OnlyAClosingThroughTheManagerWakesADialog) {
    const auto waiting = Show("waiting");
    // Closing the dialog directly bypasses the manager, so waiting stays hidden and there is no
    // current view. Closing through the manager wakes it, even when the closed dialog was not
    // shown by the manager.
    Show("own")->Close();
    UIDialogView::Create<NamedDialog>({"overlay"})->Push()->Close();
    EXPECT_FALSE(Dialogs().CurrentView());

    Dialogs().Close(UIDialogView::Create<NamedDialog>({"overlay"})->Push());
    EXPECT_EQ(Dialogs().CurrentView(), waiting);
    Dialogs().Show<NamedDialog>();
    EXPECT_EQ(Dialogs().CurrentView(), waiting) << "a dialog that closes inside Create hides nobody for good";
}

TEST_F(Views, ADialogThatClosesInItsOwnHandlerFinishesItsWorkAndLeaksNothing) {
    // Lets things that are made on first use come into being before the objects are counted, so
    // they do not pass for leaks.
    Show("warm-up")->Close();
    app.Frames(2);
    const int objects = Object::LiveCount();
    Show("a")->Click();
    // Drops the entries of opening and closing, so that what is left can only come from work that
    // goes on after the close.
    TakeStory();
    app.Run(2s);
    EXPECT_THAT(TakeStory(), ElementsAre("a rewarded"));
    EXPECT_EQ(Object::LiveCount(), objects);
    EXPECT_EQ(LiveTaskCount(), 0);
}

class CountingWindow : public UIWindowBase {
public:
    CountingWindow() : UIWindowBase("uiCounting") {}
    int refreshed = 0, activated = 0;

private:
    void InitWindowParam() override {}
    void Refresh(const Args&) override { ++refreshed; }
    void OnActive(const Args&) override { ++activated; }
};

TEST_F(Views, AWindowIsMadeOnceAndOnlyOneIsShown) {
    app.Overlay("Prefabs/UI/UIWindow/uiCounting.prefab", "<Node/>");
    UIWindowManager& windows = UIWindowManager::Instance();
    windows.RegisterWindow(1);
    windows.RegisterWindow(40);
    const auto home = windows.OpenWindow<CountingWindow>(1);
    const auto level = app.Await(windows.OpenAsyncWindow<CountingWindow>(40));
    EXPECT_FALSE(home->Root->IsActive());

    // Returns the window made before instead of a new one. Refresh therefore stays at 1 while
    // OnActive reaches 2, and the level window is hidden.
    EXPECT_EQ(windows.OpenWindow<CountingWindow>(1), home);
    // Nothing was registered under 7, so the result is null and one error is logged.
    EXPECT_FALSE(windows.OpenWindow<CountingWindow>(7));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("7未注册")));
    EXPECT_TRUE(home->Root->IsActive() && !level->Root->IsActive());
    EXPECT_EQ(std::pair(home->refreshed, home->activated), std::pair(1, 2));
}

struct Row : ListItem<Row> {};

TEST_F(Views, ALongListCoversItsViewportWithAConstantNumberOfRows) {
    const Ref<Node> root = Template::Parse(R"(<Node size="500 700"><c.ScrollRect/>
        <Node name="Viewport" anchor="stretch"><Node name="Row" size="500 100"/><Node name="Content" pivot="0.5 1"/></Node>
        </Node>)")
                               ->Instantiate(UIRoot::Instance()->UIRootMiddle);
    const Ref<Node> content = root->Require("Viewport/Content");
    const auto list = UIBaseView::Bind<ListView>(root);
    // The model row lies beside Content, not in it, so it is not among the nine children counted
    // below.
    const auto row = UIBaseView::Bind<Row>(root->Require("Viewport/Row"));
    std::vector<int> data(10'000);
    // Throws for an index outside the data, so after the second Reload, with eight entries, it
    // also proves that surplus rows are not filled.
    const auto fill = [&](const Ref<ListItemBase>& item) { data.at(static_cast<size_t>(item->Index)) = 1; };
    list->Reload(10'000, row, fill);

    // The view shows 700, so at 170 it cuts rows 1 to 8: floor(1.7) = 1 and ceil(1.7) + 6 = 8. The
    // offsets take small steps and long jumps both ways, and 999'300 is the very end, where the
    // last row is 9999.
    for (const float y : {30.f, 170.f, 5'040.f, 4'990.f, 4'890.f, 999'300.f, 500'020.f, 0.f}) {
        content->SetAnchoredPosition({0, y});
        app.Frames();
        EXPECT_EQ(content->ChildCount(), 9);
        EXPECT_LE(list->Items().front()->Index, FloorToInt(y / 100)) << y;
        EXPECT_GE(list->Items().back()->Index, CeilToInt(y / 100) + 6) << y;
    }
    list->ScrollToItem(10);
    app.Run(1s);
    // Row 10 starts at 1000, so it comes to rest 400 below the top of the view.
    EXPECT_EQ(content->AnchoredPosition().y, 600);

    data.resize(8);
    list->Reload(8, row, fill);
    // Rows beyond the data are kept but made invisible.
    for (const auto& item : list->Items()) EXPECT_EQ(item->GetComponent<CanvasGroup>()->alpha, item->Index < 8 ? 1 : 0);
}

}  // namespace
}  // namespace VFramework::HotFix
