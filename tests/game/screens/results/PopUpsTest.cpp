/*
 * Opens three result dialogs through the dialog manager and plays them by taps and simulated ad
 * endings. Node paths are resolved in whichever dialog is current, so a check can follow the flow
 * from one dialog to the next. The multiplier tests collect the dialog's answers as strings, which
 * shows both what was answered and how often. The remaining tests look at balloons that outlive
 * their dialog and at a callback that runs on closing.
 */
#include "game/level/piece/BalloonPool.h"
#include "game/screens/results/UIMultiRewardsView.h"
#include "game/screens/results/UIUnlockBalloonView.h"
#include "game/screens/results/UIUnlockNewPorpsView.h"
#include "shell/visual/Balloon3D.h"
#include "tests/game/screens/shared/SharedScreensTest.h"

namespace HotFix {
namespace {

class ResultPopUps : public SharedScreensTest {
protected:
    static UIDialogManager& Dialogs() { return UIDialogManager::Instance(); }
    // Resolves the path afresh on each call, in the dialog that is current at that moment, so some
    // dialog must be open.
    static Ref<Node> At(std::string_view path) { return Dialogs().CurrentView()->Root->Require(path); }
    void Tap(std::string_view path) { Testing::Tap(app, At(path)); }
};

class StarMultiplier : public ResultPopUps {
protected:
    void SetUp() override {
        ResultPopUps::SetUp();
        for (const char* name : {UIMultiRewardsView::EVENT_DOUBLE, UIMultiRewardsView::EVENT_UNDOUBLE}) {
            // Captures name by value because the loop variable is gone when the event arrives. An
            // answer is kept as, for example, "DoubleItem FinishGame 50".
            UIEvent::AddEventListener<UIMultiRewardsView>(name, [this, name](const BaseEvent& event) {
                const Args answer = event.As<Args>();
                answers.push_back(Format("{0} {1} {2}", name, answer.Get<std::string>(0), answer.Get<int>(1)));
            });
        }
        Dialogs().Show<UIMultiRewardsView>(DialogAniType::MoveIn, {"FinishGame", 10});
        app.Run(400ms);
    }
    bool RunUntilOffered(const std::string& stars) {
        return app.RunUntil([&] { return TextAt(At("Root/Content/uiBtnVideo"), "uiRewards/uiTxtValue") == stars; });
    }

    StringList answers;
};

TEST_F(StarMultiplier, PaysWhatTheArrowShowedWhenTheVideoBegan) {
    Tap("Root/Content/uiBtnVideo");
    CloseAd("Reward", "skip");
    // A skipped video gives no answer and the offer keeps changing. "+50" is five times the 10
    // stars given in SetUp().
    ASSERT_TRUE(RunUntilOffered("+50"));
    EXPECT_THAT(answers, IsEmpty());

    Tap("Root/Content/uiBtnVideo");
    // Lets time pass during the video: an arrow that still moved would change the offer, yet the
    // answer must stay 50.
    app.Run(500ms);
    CloseAd("Reward", "succ");
    app.Run(2s);
    EXPECT_THAT(answers, ElementsAre("DoubleItem FinishGame 50"));
    EXPECT_FALSE(Dialogs().CurrentView());
}

TEST_F(StarMultiplier, AnswersOnceWhenAVideoEndsAfterTheClose) {
    Tap("Root/Content/uiBtnVideo");
    Tap("Root/Content/uiBtnClose");
    // The close has already answered, so the late success must not add a second answer.
    CloseAd("Reward", "succ");
    app.Run(2s);
    EXPECT_THAT(answers, ElementsAre("UnDoubleItem FinishGame 0"));
}

TEST_F(ResultPopUps, AnUnknownKindLeavesItsSlotEmptyAndTheBalloonsOutliveTheDialog) {
    // A copy of the row, so that putting in the unknown kind -1 leaves the shared config as it
    // was.
    TBalloonUnlock unlock = Config().cfgTBalloonUnlock.Rows().back();
    unlock.Ids.at(1) = -1;
    Dialogs().Show<UIUnlockBalloonView>(DialogAniType::None, {UIUnlockBalloonParam(true, &unlock, "FinishGame", 7)});
    app.Run(1s);
    const Ref<Node> slots = At("Content/BalloonContent");
    EXPECT_EQ(slots->Child(1)->ChildCount(), 0);
    const Ref<Node> last = slots->Child(2)->Child(0);

    Tap("Content/GetBtn");
    app.Run(1s);
    EXPECT_EQ(TextAt(At("Root/Content"), "uiTxtValue"), "x7");
    // The pool must hand out the very node that stood in the last slot, with its model back on
    // layer 0.
    EXPECT_EQ(app.Await(BalloonPool::Instance().GetBalloon())->GetNode(), last);
    EXPECT_EQ(last->Require("Model")->Layer(), 0);
}

TEST_F(ResultPopUps, ANewBoosterCallsBackOnceItIsGoneAndNeverShowsWithoutItsArgument) {
    std::vector<bool> wasGone;
    // Records whether the dialog was already gone when the callback ran, not merely that it ran.
    const auto onClosed = [&] { wasGone.push_back(!Dialogs().CurrentView()); };
    Dialogs().Show<UIUnlockNewPorpsView>(DialogAniType::None,
                                         {UIUnlockNewPorpsView::Param{ToInt(ItemID::Hint), 3, onClosed}});
    app.Run(1s);
    // The refused call must leave the first dialog open, as its claim button is tapped below.
    EXPECT_FALSE(Dialogs().Show<UIUnlockNewPorpsView>());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Param Error"));

    app.Run(1s);
    Tap("Root/Content/UButton_Claim");
    EXPECT_THAT(wasGone, ElementsAre(true));
}

}  // namespace
}  // namespace HotFix
