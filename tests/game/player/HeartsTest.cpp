/*
 * Checks how lives refill, are spent and run free of charge against a controlled clock. The tests
 * change the lives through item grants, game events or the model, let time pass with Restart (game
 * closed) or Suspend (in the background), then read the count and the stored start of the running
 * period, where -1 means that no period runs.
 */
#include "tests/game/player/PlayerTest.h"

namespace HotFix {
namespace {

constexpr int kPeriod = 1800;

class Hearts : public PlayerTest {
protected:
    void Tune(ConfigMgr& config) override { config.cfgTConstant.LivesRefillTime = kPeriod; }

    static HeartDataModel& Model() { return HeartDataModel::Instance(); }
    static double NextLifeIn() { return Model().FreeAddHeartLastTime().TotalSeconds(); }
    static bool IsClockIdle() { return DB::HeartData().LastFreeAddHeartTime == -1; }

    /// From full lives, with the refill clock starting now.
    void SpendDownTo(int lives) {
        Suspend(1);
        Model().AddHeart(99);
        while (Model().HeartCount() > lives) ASSERT_TRUE(Model().CanEnterGame());
    }
};

TEST_F(Hearts, TheFirstTickCompletesTheFirstStartsLives) {
    EXPECT_EQ(Model().HeartCount(), 4);
    app.Frames(2);
    EXPECT_EQ(Model().HeartCount(), 5);
    EXPECT_TRUE(IsClockIdle());
}

TEST_F(Hearts, ClosedOrSuspendedTheSameTimeEarnsTheSameLives) {
    struct Case {
        int away, lives, nextIn;
    };
    // From 1 life, 4000 s hold two periods of 1800 s, which gives 3 lives, with 400 s of the next
    // one gone and 1400 s left. 10000 s hold five periods, but the fourth already fills the lives.
    for (const Case& expected : {Case{1700, 1, 100}, {1801, 2, 1799}, {4000, 3, 1400}, {10000, 5, 0}}) {
        for (const bool closed : {true, false}) {
            SCOPED_TRACE(fmt::format("{} s, closed: {}", expected.away, closed));
            SpendDownTo(1);
            closed ? Restart(TimeSpan::FromSeconds(expected.away)) : Suspend(expected.away);
            EXPECT_EQ(Model().HeartCount(), expected.lives);
            EXPECT_EQ(IsClockIdle(), expected.lives == 5);
            if (expected.lives < 5) EXPECT_NEAR(NextLifeIn(), expected.nextIn, 1);
        }
    }
    EXPECT_EQ(phone->Tracked("get_item")["num"], 4) << "the missing lives, in one grant";
}

TEST_F(Hearts, AClockSetBackEarnsNothingAndCostsOnePeriod) {
    SpendDownTo(1);
    Restart(TimeSpan::FromDays(-2));
    EXPECT_EQ(Model().HeartCount(), 1);
    EXPECT_NEAR(NextLifeIn(), kPeriod, 1);

    // A jump back while the game runs must restart the period from the new time, or the next life
    // would be two days and a period away.
    Clock::Jump(TimeSpan::FromDays(-2));
    Suspend(1);
    EXPECT_EQ(Model().HeartCount(), 1);
    Suspend(kPeriod);
    EXPECT_EQ(Model().HeartCount(), 2);
}

TEST_F(Hearts, EntryNeedsALifeAndAWinReturnsIt) {
    SpendDownTo(0);
    EXPECT_FALSE(Model().CanEnterGame());
    Win();
    Give(ItemID::Heart, 2);
    DB::User().UseItem(ItemID::Heart, 1, 1, ItemPlacement::gm);
    EXPECT_EQ(Model().HeartCount(), 3);
    Give(ItemID::Heart, INT_MAX);
    EXPECT_EQ(Model().HeartCount(), 5);
    EXPECT_TRUE(IsClockIdle());
}

TEST_F(Hearts, InfiniteLivesAddUpAndEndWithFullLives) {
    for (const bool closed : {true, false}) {
        SpendDownTo(0);
        Give(ItemID::HeartInfinite, 10);
        Restart(TimeSpan::FromMinutes(5));
        Give(ItemID::HeartInfinite, 10);
        EXPECT_NEAR(Model().InfiniteHeartLastTime().TotalMinutes(), 15, 0.1);
        EXPECT_TRUE(Model().CanEnterGame());
        EXPECT_EQ(Model().HeartCount(), 0);

        // 15 minutes are left, so 16 end them. Only 21 minutes pass in all, less than one
        // 30-minute period, so the full lives come from the end of the infinite time and not from
        // the refill.
        closed ? Restart(TimeSpan::FromMinutes(16)) : Suspend(16 * 60);
        EXPECT_FALSE(Model().IsInfiniteHeart());
        EXPECT_EQ(Model().HeartCount(), 5);
        EXPECT_TRUE(IsClockIdle());
    }
}

TEST_F(Hearts, ANewMaximumFillsTheLivesAndLeavesNoOldPeriodRunning) {
    SpendDownTo(2);
    Model().UpdateHeartMax(8);
    Suspend(3 * kPeriod);
    Model().CanEnterGame();
    // Setting the same maximum again must not fill the lives, and a period still running from
    // before the first fill would show up as an eighth life.
    Model().UpdateHeartMax(8);
    Suspend(2);
    EXPECT_EQ(Model().HeartCount(), 7);
}

}  // namespace
}  // namespace HotFix
