// The course of a play on screen: its clock, its stars, and the ways it ends.
#include "game/screens/level/AutoComplete.h"
#include "game/screens/level/BoardMoves.h"
#include "game/screens/level/LevelClock.h"
#include "game/screens/results/UICommonReviveView.h"
#include "game/screens/results/UIQuitTipView.h"
#include "tests/game/screens/level/LevelWindowTest.h"

namespace HotFix {
namespace {

class LevelPlay : public LevelWindowTest {
protected:
    void Replay() {
        UIEvent::DispatchEvent<UIQuitTipView>(UIQuitTipView::QuitReplay);
        AwaitTurn();
    }
    // Works only while the revive dialog is open. The dialog is closed by hand and a result is
    // dispatched in its place, so a test can choose the way of payment freely.
    void Revive(ReviveType type, Constant::ReviveType pass) {
        ASSERT_EQ(Dialog(), "uiCommonRevive");
        CloseDialog();
        const auto result = ReviveResult::Create(Game().BuildReviveShowData(type, {}), pass, 0, false);
        UIEvent::DispatchEvent<UICommonReviveView>(UICommonReviveView::EventNameOnReviveGame, result);
    }
    void RunOutOfTime() {
        // The clock counts up to the level's time, so setting it to that value leaves nothing; the
        // frames let the game notice.
        Game().Time = static_cast<float>(Game().LevelConfig.Time);
        app.Frames(2);
    }
    void PressAutoComplete() const { window->Root->Find<Button>("Content/uiBtnAutoComplete")->onClick(); }
};

TEST_F(LevelPlay, EachTripleIsWorthItsComboUntilTheComboRunsOut) {
    Start();
    for (int i = 0; i < 3; ++i) PopTriple();
    EXPECT_EQ(TopText("uiStar/Image/uiCombo/uiTxtCombo"), "X3");
    app.Run(10s);
    EXPECT_EQ(Game().Combo, 0);
    PopTriple();
    app.Run(1s);
    // The combo ran out after the third triple, so the fourth is worth 1 again and the total is 7.
    EXPECT_EQ(TopText("uiStar/uiStarValue"), std::to_string(1 + 2 + 3 + 1));
}

TEST_F(LevelPlay, AWinCountsOnceAndItsLastStarsReachTheResult) {
    Start(4);
    const int triples = Game().TotalBalloons / TripleSize;
    PopUntilLeft(0);
    ASSERT_TRUE(app.RunUntil([] { return !Dialog().empty(); }));
    EXPECT_FALSE(window->FinishGame());
    EXPECT_EQ(DB::User().Level(), 5);
    // With the combo unbroken the triples are worth 1, 2, 3 and so on; ten of them would give 10 *
    // 11 / 2 = 55 stars.
    EXPECT_EQ(Game().StarNum, triples * (triples + 1) / 2);
}

TEST_F(LevelPlay, TwoTriplesOfOneKindTappedAtOnceBothPop) {
    Start();
    // Six taps follow without a frame between them, so both triples are under way together and
    // neither may take the other's balloons.
    Tap(Kinds().front(), 2 * TripleSize);
    app.Run(3s);
    EXPECT_EQ(Game().DeleteBalloonCount, 2 * TripleSize);
    EXPECT_TRUE(Game().Slots.Empty());
}

TEST_F(LevelPlay, APausedPlayKeepsItsTimeAndItsVerdictWhateverAnEffectSets) {
    Start();
    FillBar();
    window->Pause(PauseReason::Settings);
    // Stands for an effect that ends during the pause and puts the game back to playing; the pause
    // has to hold regardless.
    Game().ChangeGameStatus(GameStatus::Playing);
    const float time = Game().Time;
    app.Run(2s);
    EXPECT_EQ(Game().Time, time);
    EXPECT_EQ(Dialog(), "");

    window->Resume(PauseReason::Settings);
    EXPECT_EQ(Game().Status, GameStatus::Fail);
    EXPECT_EQ(Dialog(), "uiCommonRevive");
}

TEST_F(LevelPlay, NothingThatWasUnderWayReachesTheNextPlay) {
    Start();
    const int levelTime = Game().LevelConfig.Time;
    TapTriple();
    ASSERT_TRUE(app.RunUntil([&] { return Game().Combo == 1; }));
    window->Clock().PlayAddTime(Constant::ReviveType::Coin, 60);
    // By now a scored triple, a gift of 60 seconds and the revive animation are under way; the
    // four seconds after the replay give their late steps time to show up.
    window->Moves().ShowReviveAnimation();
    Replay();
    app.Run(4s);
    EXPECT_EQ(Game().StarNum, 0);
    EXPECT_EQ(Game().DeleteBalloonCount, 0);
    EXPECT_EQ(Game().ReviveCount, 0);
    EXPECT_EQ(Game().LevelConfig.Time, levelTime);
    EXPECT_FALSE(window->Root->Require("EffClock")->IsActive());
}

TEST_F(LevelPlay, TheWindEmptiesAFullBarAndOnlyAPaidReviveFreezesTheClock) {
    Start();
    // The free revive comes first, because the freeze of a paid one could last into the next round
    // and spoil its check.
    for (const auto pass : {Constant::ReviveType::Free, Constant::ReviveType::Coin}) {
        FillBar();
        app.Run(1500ms);
        Revive(ReviveType::Normal, pass);
        app.Run(1500ms);
        EXPECT_EQ(Game().Status, GameStatus::Playing);
        EXPECT_EQ(std::ranges::count_if(Game().Layers, &Balloon::CanSelected), Game().TotalBalloons);
        for (const Ref<Balloon>& balloon : Game().Layers) EXPECT_EQ(balloon->View()->LocalScale(), Vec3(1));
        EXPECT_EQ(Game().FreezeTime > 0, pass == Constant::ReviveType::Coin);
    }
}

TEST_F(LevelPlay, AReviveAfterATimeOutBringsTimeAndMakesRoomInAFullBar) {
    Start();
    FillBar();
    RunOutOfTime();
    EXPECT_EQ(DB::User().MainLevelFailCountWithTimeOut(), 1);
    app.Run(1500ms);
    Revive(ReviveType::TimeRunOut, Constant::ReviveType::Video);
    app.Run(3200ms);
    EXPECT_EQ(Game().Status, GameStatus::Fail);
    app.Run(300ms);
    EXPECT_EQ(Game().Status, GameStatus::Playing);
    // Seven places were filled and three are cleared, which leaves 4.
    EXPECT_EQ(Game().GetSlotCount(), 4);
    EXPECT_NEAR(Game().GetEndTime(), Config().cfgTConstant.ReviveAddTime, 1);
}

TEST_F(LevelPlay, AFreezeStopsTheCountdownButNotTheTimePlayed) {
    Start();
    const float time = Game().Time, played = Game().CostTime;
    Game().AddFreezeTime(2);
    // The freeze lasts 2 seconds: after 1.9 the countdown has not moved, and after 2.9 it runs
    // again with the ice gone.
    app.Run(1900ms);
    EXPECT_EQ(Game().Time, time);
    EXPECT_NEAR(Game().CostTime - played, 1.9f, 0.05f);
    app.Run(1s);
    EXPECT_GT(Game().Time, time);
    EXPECT_FALSE(window->Root->Require("uiFreezeIce")->IsActive());
}

TEST_F(LevelPlay, TheCountdownWarnsInOrderAndAgainAfterMoreTime) {
    Start();
    const auto pulsesAt = [&](int left) {
        // This leaves the given seconds plus 0.9, so 0.3 seconds later the clock still stands
        // within the same second: for 30 it goes from 30.9 to 30.6.
        Game().Time = static_cast<float>(Game().LevelConfig.Time - left) - 0.9f;
        app.Run(300ms);
        const bool isRed = window->Clock().CountDownText()->color.g < 0.5f;
        window->Pause(PauseReason::Settings);
        app.Run(1s);
        window->Resume(PauseReason::Settings);
        return isRed;
    };
    EXPECT_FALSE(pulsesAt(20));
    EXPECT_TRUE(pulsesAt(30));
    EXPECT_FALSE(pulsesAt(25));
    EXPECT_TRUE(pulsesAt(20));
    // Going back to 40 is like gaining time, after which the warning at 30 is due again.
    EXPECT_FALSE(pulsesAt(40));
    EXPECT_TRUE(pulsesAt(30));
}

TEST_F(LevelPlay, AResumedBarIsCheckedAndCannotBeTappedAgain) {
    Start();
    const IntList kinds = Kinds();
    Tap(kinds[0], TripleSize);
    Tap(kinds[1]);
    Game().WriteArchiveLevelData(false);
    window->OnQuitGame(false);
    Start();
    ASSERT_TRUE(Game().IsArchiveLevelData);
    app.Run(2s);
    ASSERT_EQ(Game().Slots.All().size(), 1u);
    window->Bar().OnClickBalloon(Game().GetFirstSlotBalloon(), true);
    EXPECT_EQ(Game().Slots.All().size(), 1u);

    // One balloon is left in the bar and three pairs join it: 1 + 6 = 7 fills it without a triple,
    // so the resumed play fails at once.
    for (const int kind : {kinds[2], kinds[3], kinds[4]}) Tap(kind, 2);
    Game().WriteArchiveLevelData(false);
    window->OnQuitGame(false);
    Start();
    EXPECT_EQ(Dialog(), "uiCommonRevive");
}

TEST_F(LevelPlay, AutoCompleteStartsOnlyWhilePlayingAndCollectsEverythingOnce) {
    Start();
    PopUntilLeft(12);
    TapTriple();
    ASSERT_TRUE(app.RunUntil([&] { return Game().Slots.All().front()->Status == BalloonStatus::Delete; }));
    Tap(Kinds().front());
    Game().ChangeGameStatus(GameStatus::Revive);
    PressAutoComplete();
    EXPECT_FALSE(window->AutoCollect().IsRunning());

    Game().ChangeGameStatus(GameStatus::Playing);
    PressAutoComplete();
    // Time runs out during the collecting, yet the play has to end as a win with each balloon
    // counted once.
    RunOutOfTime();
    app.Run(3s);
    EXPECT_EQ(Game().Status, GameStatus::Finish);
    EXPECT_EQ(Game().DeleteBalloonCount, Game().TotalBalloons);
    EXPECT_EQ(DB::User().Level(), kPlainLevel + 1);
}

TEST_F(LevelPlay, TheRankChestFindsItsPlaceInTheChainAndRepeatsTheLast) {
    const auto chests = Config().cfgTRankChest.SortedById();
    int whole = 0;
    for (const TRankChest* chest : chests) whole += chest->GoalNum;
    // Past the last chest its goal repeats. With goals of 10, 20 and 30 the third score is 60 + 75
    // = 135: two repeats are done and the next is half full, so step 6 shows at 50%.
    const struct {
        int score;
        size_t step;
        const char* percent;
    } cases[]{{0, 1, "0%"},
              {chests[0]->GoalNum, 2, "0%"},
              {whole + chests.back()->GoalNum * 5 / 2, chests.size() + 3, "50%"}};
    for (const auto& [score, step, percent] : cases) {
        DB::User().RankSocre = score;
        window ? Replay() : Start();
        EXPECT_EQ(TopText("uiSteps/Progress/Image/curStep"), std::to_string(step));
        EXPECT_EQ(TopText("uiSteps/Progress/uiProgressTxt"), percent);
    }
}

}  // namespace
}  // namespace HotFix
