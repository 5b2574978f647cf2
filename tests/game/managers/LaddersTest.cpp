/*
 * Checks activities in which the player climbs through rewards: a chest chain, balloon and battle
 * passes, a treasure dig and a ladder of wins. Tests replace table rows through editTables before
 * Start, play with Win and Lose, and move time with Wait. Restart reloads the stored progress, so
 * an activity is fetched again with Live afterwards. TakeGranted hands over what has been paid for
 * a placement since it was last asked, which shows that repeated or early claims pay nothing.
 */
#include "game/managers/events/balloonpass/BalloonPassActivity.h"
#include "game/managers/events/battlepass/BattlePassActivity.h"
#include "game/managers/events/chests/InfiniteRewardActivity.h"
#include "game/managers/events/riseup/RiseUpActivity.h"
#include "game/managers/events/treasure/TreasureActivity.h"
#include "game/player/models/HeartDataModel.h"
#include "tests/game/managers/ManagersTest.h"

namespace HotFix {

namespace {

using Ladders = ManagersTest;

TEST_F(Ladders, TheChestChainPaysInOrderAndClosesWithItsLastChest) {
    editTables = [](ConfigMgr& tables) {
        // The rows are listed out of order on purpose: the chain must follow the ids, not the
        // table's order.
        tables.cfgTInfiniteReward = MakeTable<TInfiniteReward>(
            {{.ID = 2, .ItemType = {1}, .ItemNum = {20}}, {.ID = 1, .ItemType = {1, 4}, .ItemNum = {10, 1}}});
    };
    Start(kVeteranLevel, 2);
    const auto chain = Live<InfiniteRewardActivity>();
    // Chest 2 is refused while chest 1 is unclaimed, and the second claim of chest 1 pays nothing,
    // so one set of goods arrives.
    for (const int id : {2, 1, 1}) chain->ClaimChest(id);
    EXPECT_EQ(TakeGranted(ItemPlacement::infinite_reward), (Goods{{1, 10}, {4, 1}}));
    chain->ClaimChest(2);
    EXPECT_TRUE(chain->IsClose());
}

TEST_F(Ladders, ARestartBetweenOpeningAndJoiningLosesNothing) {
    Start(kVeteranLevel, 2);
    // Writing the Open state directly stands for a game closed after the activities opened but
    // before the player joined. The restart has to finish the joining, and balloons must then
    // count.
    for (const int event : {1051, 1054}) DB::ActivityData().State.Set(event, ToInt(ActivityState::Open));
    Restart();
    EXPECT_TRUE(Live<InfiniteRewardActivity>()->IsJoin());
    Win(1, {{{GlobalMgr::ActivityMgr().GetActivityBalloonCount(), 3}}});
    EXPECT_EQ(Live<BalloonPass1>()->CurLevelExp(), 3);
}

TEST_F(Ladders, ABalloonPassDoublesCapsAndStartsAfresh) {
    editTables = [](ConfigMgr& tables) {
        tables.cfgTCollectBalloonReward =
            MakeTable<TCollectBalloonReward>({{0, 1, 10, {{50, 30}}, 9}, {1, 2, 20, {{1, 5}}, 9}});
    };
    Start();
    const auto pass = Live<BalloonPassActivity>();
    // The 99 balloons of another kind must not add to the pass.
    const auto pop = [&](int count) { Win(1, {{{pass->BalloonID(), count}, {1, 99}}}); };
    // Ten of the twelve finish the first level and two carry over. Claiming reward 0 twice adds
    // its 30 minutes once, to the 10 already given, which makes 40.
    pop(12);
    pass->AddDoubleTime(10);
    pass->ClaimNormalReward(0);
    pass->ClaimNormalReward(0);
    EXPECT_EQ(pass->DoubleCollectEndTime(), Clock::Now().AddMinutes(40));
    EXPECT_FALSE(pass->HasUnlockNormalReward());

    // Six balloons count double, so 2 + 12 = 14. The next six would reach 26 and stop at the 20
    // the last level needs.
    pop(6);
    EXPECT_EQ(pass->CurLevelExp(), 14);
    pop(6);
    EXPECT_EQ(pass->CurLevelExp(), 20);
    EXPECT_EQ(pass->TempExp(), 24);
    EXPECT_TRUE(pass->HasUnlockNormalReward());

    // A week later the next pass is running, and the old one has lost its level and its claims.
    Wait(TimeSpan::FromDays(7));
    EXPECT_EQ(Live<BalloonPassActivity>()->Type(), EActivityType::BalloonPass2);
    EXPECT_EQ(pass->CurLevel(), 0);
    EXPECT_FALSE(pass->IsClaimedNormalReward(0));
}

TEST_F(Ladders, TheBattlePassHoldsItsPeriodUntilBothTracksAreClaimed) {
    Start();
    Win(3);
    const auto pass = Live<BattlePassActivity>();
    // The second track pays nothing until it has been bought.
    pass->ClaimAdvReward(0);
    EXPECT_THAT(TakeGranted(ItemPlacement::luckystar), IsEmpty());
    pass->BuyUltimate();
    EXPECT_EQ(pass->CurLevel(), 7);
    EXPECT_EQ(pass->CurLevelExp(), 1);
    EXPECT_EQ(HeartDataModel::Instance().HeartMax(), 8);

    Wait(TimeSpan::FromDays(28));
    EXPECT_TRUE(pass->IsClose());
    // The list is read before claiming, because it is what the claim has to match. The period has
    // ended, but its rewards can still be collected.
    const auto promised = pass->GetEnableClaimRewardList();
    pass->ClaimAllReward();
    EXPECT_EQ(TakeGranted(ItemPlacement::luckystar), Goods(promised.begin(), promised.end()));
    Restart();
    EXPECT_EQ(Live<BattlePassActivity>()->CurLevel(), 1);
    EXPECT_FALSE(BattlePassActivity::IsBuyPremium());

    // Stored values outside the table are brought into range: level 99 becomes the last row's id.
    // Empty and unreadable entries in the claimed list are skipped without losing the 8 behind
    // them.
    DB::BattlePassData().CurLevel = 99;
    DB::BattlePassData().ClaimedNormalRewardList = "3,,x,8";
    Restart();
    EXPECT_EQ(Live<BattlePassActivity>()->CurLevel(), Config().cfgTLuckyStarReward.Rows().back().ID);
    EXPECT_TRUE(Live<BattlePassActivity>()->IsClaimedNormalReward(8));
    EXPECT_EQ(HeartDataModel::Instance().HeartMax(), 5);
}

TEST_F(Ladders, ATreasureBoardResumesAsItWasDug) {
    editTables = [](ConfigMgr& tables) {
        // The board is 6 columns wide and 4 rows high, with cells numbered row by row from 0. The
        // first gem starts at column 4, row 1 and covers cells 10, 11, 16 and 17; the second
        // starts at column 0, row 3, which is 3 x 6 + 0 = 18.
        tables.cfgTHiddenTempleMap.Put("507", {507, {6, 4}, {{4, 4, 1}, {1, 0, 3}}});
    };
    Start();
    EXPECT_TRUE(Live<TreasureActivity>()->ShowRedPoint());
    DB::TreasureData().CurLevel = 507;
    Restart();
    for (const int cell : {10, 11, 16}) Live<TreasureActivity>()->OpenCell(cell);

    Restart();
    const auto dig = Live<TreasureActivity>();
    // This refers to the live counter, so it follows the digging below.
    const int& gems = Count(TreasureLevelData::GemCollected);
    EXPECT_EQ(dig->CurLevelData()->GetGuideGemIndex(), 18);
    // Cell 17 completes the large gem; digging it again must not collect it twice, and cell 0 is
    // empty.
    for (const int cell : {17, 17, 0}) dig->OpenCell(cell);
    EXPECT_EQ(gems, 1);
    EXPECT_FALSE(dig->FinishLevel());
    dig->OpenCell(18);
    EXPECT_TRUE(dig->FinishLevel());

    // Takes away what the dig has paid, so the next check sees just what the win adds.
    TakeGranted(ItemPlacement::treasure_activity);
    Win();
    EXPECT_THAT(TakeGranted(ItemPlacement::treasure_activity), IsEmpty());
}

TEST_F(Ladders, EveryShippedBoardHoldsItsLevelsGemsApartAndInside) {
    Start(1);
    for (int level = 1; level <= TreasureLevelData::MaxLevel; ++level) {
        std::set<IntList> gemKinds;
        for (int id = level * 100 + 1; id <= level * 100 + 10; ++id) {
            const auto board = Make<TreasureLevelData>(id, level);
            IntList kinds;
            std::set<int> cells;
            for (const GemData& gem : board->AllGemData()) {
                kinds.push_back(gem.GemCfgId);
                EXPECT_LE(gem.Col + gem.GemConfig->Size[0], board->ColMax()) << id;
                EXPECT_LE(gem.Row + gem.GemConfig->Size[1], board->RowMax()) << id;
                // Inserting a cell that another gem already covers fails, which reveals an
                // overlap.
                for (const int cell : gem.CoveredCells) EXPECT_TRUE(cells.insert(cell).second) << id;
            }
            gemKinds.insert(kinds);
        }
        // One entry in the set means that the level's ten boards hold the same gems in the same
        // order.
        EXPECT_THAT(gemKinds, ElementsAre(testing::Not(IsEmpty())));
    }
}

TEST_F(Ladders, RiseUpLosesOnlyTheUnfinishedStepAndNeverTheTop) {
    editTables = [](ConfigMgr& tables) {
        tables.cfgTRiseUp = MakeTable<TRiseUp>({{0, 3, {{1, 1}}}, {1, 9, {{1, 10}}}, {2, 15, {{1, 100}}}});
    };
    Start();
    const auto ladder = Live<RiseUpActivity>();
    const auto position = [&] { return std::pair(ladder->CollectId(), ladder->CollectCount()); };
    // Four wins finish the first two steps and put 3 on the last. The loss takes those 3 but not
    // the finished steps.
    Win(4);
    EXPECT_EQ(position(), std::pair(2, 3));
    Lose();
    EXPECT_EQ(position(), std::pair(2, 0));
    Win(3);
    Lose();
    // The last step has been completed by now, so this loss leaves the count alone.
    EXPECT_EQ(position(), std::pair(2, 6));
    EXPECT_EQ(ladder->AddTempScore(), 18);

    // Steps 1 and 0 pay 10 + 1 = 11; the repeated claim and the unknown id 7 add nothing. The
    // reward of step 2 is still waiting.
    for (const int id : {1, 0, 1, 7}) ladder->GetReward(id);
    EXPECT_EQ(TakeGranted(ItemPlacement::riseup_reward), (Goods{{1, 11}}));
    EXPECT_TRUE(ladder->HasUnClaimReward());
}

}  // namespace

}  // namespace HotFix
