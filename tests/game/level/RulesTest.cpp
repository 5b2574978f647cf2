/*
 * Plays levels through the game control and checks the rules: how the bar fills and pops, when a
 * level is lost or won, and how it is dealt, timed and made harder. Letters stand for kinds. Start
 * deals a string, Tap plays balloons and lets a finished triple pop, while Add leaves that triple
 * lying in the bar, which several tests need because a triple waiting to pop counts differently.
 * Tests that change tables or stored player data mostly do so before Start, since the deal and the
 * level time depend on them.
 */
#include "game/level/BattleEvent.h"
#include "game/level/records/LevelDynamicHistory.h"
#include "tests/game/level/LevelTest.h"

namespace HotFix {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using Rules = LevelTest;

// Seven kinds with three balloons of each, enough to fill the bar without completing a triple.
constexpr auto SevenKinds = "AAABBBCCCDDDEEEFFFGGG";

// A popped triple leaves its place to the next new kind. The As pop from the front, so D enters
// there and gives DBC. Then D and B pop in turn and leave C alone; E and then F enter at the
// front, making FEC, and G goes to the end.
TEST_F(Rules, ANewKindTakesThePlaceOfTheKindPoppedLast) {
    Start(SevenKinds);
    Tap("ABCAAD");
    EXPECT_EQ(Bar(), "DBC");
    Tap("DDBBEFG");
    EXPECT_EQ(Bar(), "FECG");
}

// The fourth A is not part of the finished triple, so four balloons in the bar count as one
// occupied slot. Asking about the fourth still returns the first three, but a single one of them
// in motion holds the whole pop back.
TEST_F(Rules, TheFirstThreeOfAKindPopOnceTheyHaveLanded) {
    Start("AAAAAA");
    Add("AAAA");
    const BalloonList bar = game->Slots.All();
    EXPECT_EQ(game->GetSlotCount(), 1);
    EXPECT_EQ(game->SelectDeleteBalloons(bar[3]), BalloonList(bar.begin(), bar.begin() + 3));
    bar[1]->IsMoving = true;
    EXPECT_TRUE(game->SelectDeleteBalloons(bar[3]).empty());
}

TEST_F(Rules, SevenOccupiedSlotsLoseUntilARevive) {
    Start(SevenKinds);
    // The bar holds seven balloons here, yet the three As are a finished triple, so 7 - 3 = 4
    // slots count and the level goes on.
    Add("AABCDEA");
    EXPECT_EQ(game->GetSlotCount(), 4);
    EXPECT_FALSE(game->FailGame());
    // Now B, B, C, D, E, F and G occupy seven slots beside the waiting As. A revive is refused
    // until FailGame has declared the loss.
    Add("FGB");
    EXPECT_FALSE(game->UseRevive(Constant::ReviveType::Coin));
    EXPECT_TRUE(game->FailGame());
    // Fail is sticky: a plain status change cannot leave it and undo gives nothing back.
    // ReturnToBoard still works, and skips the popping As to take the next three balloons.
    game->ChangeGameStatus(GameStatus::Playing);
    EXPECT_EQ(game->Status, GameStatus::Fail);
    EXPECT_TRUE(game->UseBack(1).empty());
    EXPECT_EQ(Letters(game->ReturnToBoard(3)), "BBC");

    // The revive puts the status back to Playing and is counted both as a revive and as a video
    // revive, which the later offer reports.
    EXPECT_TRUE(game->UseRevive(Constant::ReviveType::Video));
    EXPECT_EQ(game->Status, GameStatus::Playing);
    const ReviveShowData offer = game->BuildReviveShowData(ReviveType::TimeRunOut, AdPlacement::ad_level_revive);
    EXPECT_EQ(std::tuple(offer.Level, offer.ReviveCount, offer.AdReviveCount), std::tuple(Level, 1, 1));
}

TEST_F(Rules, AWinIsAnnouncedOnceWithItsPoints) {
    std::vector<GameStatisticsData> wins;
    Global::AddEventListener(GlobalEvent::GameVictory,
                             [&](const BaseEvent& event) { wins.push_back(event.evtObj.As<GameStatisticsData>()); });
    Listen({GlobalEvent::GameFail, BattleEvent::StopTimeFreeze});
    // Sixty balloons: 57 As make 19 triples and the Bs one more. The first Tap stops one B short,
    // so PassLevel must still refuse.
    Start(std::string(57, 'A') + "BBB");
    game->Time = 45;
    Tap(std::string(57, 'A') + "BB");
    EXPECT_FALSE(game->PassLevel());
    Tap("B");
    EXPECT_TRUE(game->PassLevel());

    game->ChangeGameStatus(GameStatus::Playing);  // an effect that ends late
    EXPECT_FALSE(game->PassLevel());
    // Quitting after the win must not add a loss: GameFail is being listened for, and only the end
    // of the time freeze may be heard.
    game->QuitLevel(true);
    ASSERT_EQ(wins.size(), 1);
    EXPECT_EQ(wins[0].Intelligence, 19);
    EXPECT_THAT(wins[0].StatisticsBalloons, ElementsAre(Pair(Kind('A'), 57), Pair(Kind('B'), 3)));
    EXPECT_EQ(DB::User().Level(), 2);
    EXPECT_THAT(heard, ElementsAre("endTimeFreeze"));
}

// Quitting empties the board, which by itself looks like a finished level. PassLevel must refuse
// it and the later AddTime must not announce a second result, so one GameFail is all that is
// heard. The save written before quitting still brings back the A in the bar.
TEST_F(Rules, TheBoardThatQuittingEmptiedWinsNothingAndKeepsItsSave) {
    Listen({GlobalEvent::GameVictory, GlobalEvent::GameFail});
    Start("AAABBB");
    Tap("A");
    game->WriteArchiveLevelData(false);
    game->QuitLevel(false);
    EXPECT_FALSE(game->PassLevel());
    game->AddTime(5);
    EXPECT_THAT(heard, ElementsAre("GameFail"));
    game->StartGame(Level, LevelType::Main);
    EXPECT_EQ(Bar(), "A");
    game->QuitLevel(false);
    game->WriteArchiveLevelData(true);  // going home without keeping the play
    EXPECT_EQ(DB::User().ArchiveLevelData.ValueOr(0), "");
}

// Winning a challenge marks its calendar day as finished and leaves the main level at 1. A
// challenge id that cannot be started throws out_of_range.
TEST_F(Rules, AChallengeFinishesItsDayAndLeavesTheMainLevel) {
    game->StartGame(10214, LevelType::Challenge);
    ASSERT_TRUE(game->GmDeleteAllBalloons());
    EXPECT_TRUE(game->PassLevel());
    EXPECT_EQ(DB::User().Level(), 1);
    EXPECT_TRUE(DB::Challenge().IsFinishByDay(DB::Challenge().CYear, DB::Challenge().CMonth, DB::Challenge().CDay));
    EXPECT_THROW(game->StartGame(10230, LevelType::Challenge), std::out_of_range);
}

TEST_F(Rules, TheClockCountsWholeSecondsAndFreezesAddUp) {
    Listen({BattleEvent::GameAddTime, BattleEvent::StartTimeFreeze, BattleEvent::TimeFreezeChange});
    Start("AAA");
    // The level time has already run out at 103.5 seconds, and the remaining time is reported as 0
    // and not as a negative number.
    game->Time = 103.5f;
    EXPECT_EQ(game->GetEndTime(), 0);
    game->ChangeGameStatus(GameStatus::Fail);
    // The overrun still counts against the added time, so 30 more seconds leave 26 whole ones.
    game->UseTimeRevive(Constant::ReviveType::Coin, 30);
    EXPECT_EQ(game->GetEndTime(), 26);
    // Zero seconds raise no event, 10 start the freeze and 5 extend the running one, for a total
    // of 15.
    for (const int seconds : {0, 10, 5}) game->AddFreezeTime(seconds);
    EXPECT_EQ(game->FreezeTime, 15);
    EXPECT_THAT(heard, ElementsAre("gameAddTime", "startTimeFreeze", "timeFreezeChange"));
}

// Level 170 lies one interval of 50 beyond 120 and lands on that row. Level 171 lands on an id
// that has no row and falls back to level 1.
TEST_F(Rules, LevelsBeyondTheTableLoop) {
    ConfigMgr& config = ConfigMgr::Instance();
    config.cfgTLevel = {};
    config.cfgTLevel.Put("120", {});
    config.cfgTConstant.LevelLoopId = 100;
    config.cfgTConstant.LevelLoopIntervalValue = 50;
    EXPECT_EQ(UIBalloonGameControl::AdjustLevel(170, LevelType::Main), 120);
    EXPECT_EQ(UIBalloonGameControl::AdjustLevel(171, LevelType::Main), 1);
}

// Eight groups are asked for but three kinds are unlocked. The 24 balloons form eight triples,
// shared out as 3, 3 and 2, which gives 9, 9 and 6 balloons.
TEST_F(Rules, SurplusGroupsJoinTheKindsThereAre) {
    ConfigMgr::Instance().cfgTBalloonUnlock = {};
    ConfigMgr::Instance().cfgTBalloonUnlock.Put("1", {1, 1, {Kind('A'), Kind('B'), Kind('C')}});
    Start(Block(24, 8));
    std::map<int, int> sizes;
    for (const auto& balloon : game->Layers) ++sizes[balloon->GroupId];
    EXPECT_THAT(sizes, ElementsAre(Pair(1, 9), Pair(2, 9), Pair(3, 6)));
}

TEST_F(Rules, AShapeThatDoesNotParseIsNamedAndReplacedByTheFirst) {
    AddShape("torn", R"({"MaxRow": 72, "Layers": {"1": [)");
    row.LevelShapID = "torn";
    ConfigMgr::Instance().cfgTLevel.Put("60", row);
    game->StartGame(Level, LevelType::Main);
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("torn.json")));
    // Loading a name that has no shape ends in the same first shape, so its balloon count is the
    // one to expect here.
    EXPECT_EQ(game->TotalBalloons, LevelConfig::Load("missing").BalloonCount());
}

TEST_F(Rules, TheBoardChangesShapeOnceAtEachCount) {
    LevelConfig tower = Block(6, 1);
    // The shift by 24 rows puts the tower's cells at Y 44 or above, so a balloon's Y tells whether
    // it took the new shape.
    for (BalloonConfig& cell : tower.Layers[1]) cell.Row += 24;
    AddShape("tower", ToJsonText(tower));
    AddShape("tiny", ToJsonText(Block(2, 1)));
    auto& shapes = ConfigMgr::Instance().cfgTShapeLevel;
    // Two shapes compete for the count of 6, where the first listed must win: tiny has two cells
    // and could not hold six balloons. Id 904 in the row's list has no entry here.
    shapes.Put("901", {901, "tower", 6});
    shapes.Put("902", {902, "tiny", 6});
    shapes.Put("903", {903, "tiny", 3});
    row.ChangeShape = {901, 902, 903, 904};

    Start("AAABBBCCCDDD");
    Tap("AAA");
    EXPECT_FALSE(game->IsChangeBalloonShape);
    // Nine balloons are left after the As. Three Bs now wait in the bar, and they no longer count,
    // so 9 - 3 = 6 reaches the change.
    Add("CCBBB");
    game->CheckTotalBalloon();
    ASSERT_TRUE(game->IsChangeBalloonShape);
    game->DoParseNewShape();
    // Four balloons on the board and the two Cs in the bar fill the tower's six cells. The popping
    // Bs get no cell and keep their old position.
    EXPECT_EQ(Count([](const Balloon& balloon) { return balloon.Y >= 44; }), 4);
    for (const auto& balloon : game->Slots.All()) EXPECT_EQ(balloon->Y >= 44, balloon->BalloonID() == Kind('C'));

    // The third C pops its triple and leaves three balloons, for which tiny has two cells. The
    // change is reported as failed, the board stays in the tower shape, and the entry is used up
    // all the same.
    Tap("C");
    game->DoParseNewShape();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("变形失败")));
    EXPECT_EQ(Count([](const Balloon& balloon) { return balloon.Y >= 44; }), 3);
    EXPECT_TRUE(game->DictShapeLevel.empty());
}

TEST_F(Rules, HintsCompleteWhatTheBarNeedsMost) {
    struct Case {
        const char *bar, *booster, *idle;
    };
    // With enough room the leftmost kind is completed, so BCC asks for two Bs. With five slots
    // taken two more would fill the bar, so BCCDE takes the one C its pair lacks, and ABCDEF has
    // no possible hint. In AAAB the booster looks past the waiting As, while the idle hint stays
    // quiet. UseHint leaves bar and board as they are, or the second answer could not match.
    for (const auto& [bar, booster, idle] : std::vector<Case>{{"", "AAA", "AAA"},
                                                              {"BCC", "BB", "BB"},
                                                              {"BCCDE", "C", "C"},
                                                              {"BCDE", "BB", "BB"},
                                                              {"AAAB", "BB", ""},
                                                              {"ABCDEF", "", ""}}) {
        Start(SevenKinds);
        Add(bar);
        EXPECT_EQ(Letters(game->UseHint()), booster) << bar;
        EXPECT_EQ(Letters(game->GetHintBalloons()), idle) << bar;
    }
}

// The Cs are already waiting to pop, so undo passes over them and takes the first A at index 3. It
// goes to the end of Layers.
TEST_F(Rules, UndoReturnsTheLeftmostBalloonThatIsNotPopping) {
    Start(SevenKinds);
    Add("CCCAAB");
    const auto firstA = game->Slots.All()[3];
    EXPECT_THAT(game->UseBack(1), ElementsAre(firstA));
    EXPECT_EQ(Bar(), "CCCAB");
    EXPECT_EQ(game->Layers.back(), firstA);
}

TEST_F(Rules, AutoCompleteTakesTheLastFewBalloons) {
    ConfigMgr::Instance().cfgTConstant.AutoCollectLeftBalloon = 10;
    Start("AAABBBCCCDDD");
    EXPECT_FALSE(game->CanAutoComplete());
    // Twelve balloons exceed the limit of 10; once the As have popped, nine are left and auto
    // completion is allowed. A gift on the board rules it out again.
    Tap("AAABBC");
    EXPECT_TRUE(game->CanAutoComplete());
    game->Layers[0]->InitBalloonType(GiftKind);
    EXPECT_FALSE(game->CanAutoComplete());

    // The braced list holds copies of both lists, so removing balloons from the game does not
    // disturb the iteration.
    for (const BalloonList& balloons : {game->Slots.All(), game->Layers}) {
        for (const auto& balloon : balloons) game->RemoveBalloonByAutoComplete(balloon);
    }
    EXPECT_EQ(game->DeleteBalloonCount, 12);
    EXPECT_TRUE(game->PassLevel());
}

TEST_F(Rules, TheLevelTimeFollowsThePlayersPace) {
    struct Case {
        FloatList cfg;
        int timeOuts, time;
    };
    row = {.Time = 80, .IsDynaTimeUse = 1, .AvgTime = 60, .SdTime = 10};
    // Times go up to the next multiple of five: the second case is capped at 0.8 x 80 = 64 and
    // gives 65. More time-outs give more time, and a configuration with fewer than four values
    // leaves the row's 80 seconds untouched.
    for (const auto& [cfg, timeOuts, time] : std::vector<Case>{{{1.2f, 0.8f, 2, 10}, 0, 75},
                                                               {{0.8f, 0.5f, 2, 10}, 0, 65},
                                                               {{1.2f, 1.0f, 2, 10}, 2, 85},
                                                               {{1.2f, 0.8f, 2, 10}, 5, 95},
                                                               {{1.2f, 0.8f, 2}, 0, 80}}) {
        row.DynaLevelTimeCfg = cfg;
        DB::User().MainLevelFailCountWithTimeOut = timeOuts;
        Start("AAA");
        EXPECT_EQ(game->GetEndTime(), time) << ToJsonText(cfg) << timeOuts;
    }

    // A paying player's time comes from the second configuration. The cap is exactly 70 in single
    // precision and moves on to 75; in double precision it would fall just below 70 and give 70.
    row = {.Time = 100, .IsDynaTimeUse = 1, .DynaLevelTimeCfg2 = {0.7f, 0.5f, 9, 0}, .AvgTime = 200, .SdTime = 0};
    DB::User().IsPayUser = true;
    Start("AAA");
    EXPECT_EQ(game->GetEndTime(), 75) << "0.7 x 100 is 70 in single precision";
    Tap("AAA");
    game->PassLevel();
    EXPECT_EQ(LevelDynamicHistory::GetLevelZ2(), 0) << "a level without a spread says nothing about the pace";
}

TEST_F(Rules, ThePaceIsTheMeanOfThreeWinsOrTheSlowestAfterATimeOut) {
    const auto pace = [](FloatList wins, int timeOuts) {
        for (const float z : wins) {
            DB::User().MainLevelFailCountWithTimeOut = timeOuts;
            LevelDynamicHistory::AddLevelDynamicTimeData(1, z, 0);
        }
        return LevelDynamicHistory::GetLevelZ2();
    };
    // After a time-out the highest of the last three values counts, here 0.3. In the next call
    // that is -1.5, which is raised to the lower limit of -1. Without time-outs the mean of the
    // last three counts: (1 + 2 + 6) / 3 = 3.
    EXPECT_FLOAT_EQ(pace({-2, -1.5f, 0.3f}, 1), 0.3f);
    EXPECT_FLOAT_EQ(pace({-2, -1.5f, -3}, 1), -1);
    EXPECT_FLOAT_EQ(pace({9, 9, 1, 2, 6}, 0), 3);
    Restart();
    EXPECT_FLOAT_EQ(LevelDynamicHistory::GetLevelZ2(), 3);
    // The three calls added 3 + 3 + 5 = 11 wins, so the oldest has been dropped.
    EXPECT_EQ(Json::parse(DB::User().MainLevelDynamicHistory()).size(), 10);
}

TEST_F(Rules, WinsAndLossesSetTheKindsOfAMixedDeal) {
    TConstant& constants = ConfigMgr::Instance().cfgTConstant;
    constants.DynamicDifficultySubValue = 1;
    constants.DynamicDifficultyAddValue = 2;
    constants.DynamicDifficultyNegativeSubValue = {4};
    constants.DynamicDifficultyLowest = -3;
    LevelConfig mixed = Block(36, 6);
    mixed.Type = LevelConfig::LayerMixType;

    struct Case {
        int score, afterWin, afterLoss;
        size_t kinds;
    };
    for (const auto& [score, afterWin, afterLoss, kinds] :
         std::vector<Case>{{-3, -2, -3, 4}, {0, 2, -3, 6}, {1, 3, 0, 7}, {50, 52, 49, 12}}) {
        auto& stored = DB::User().DynamicDiffculty;
        stored = score;
        Start(mixed);
        EXPECT_EQ(CountKinds(*game).size(), kinds);
        game->AddDynamicDifficulty();
        EXPECT_EQ(stored(), afterWin);
        // The win above has changed the stored score, so it is set back before the loss is tried.
        stored = score;
        game->SubDynamicDifficult();
        EXPECT_EQ(stored(), afterLoss);
    }
}

}  // namespace
}  // namespace HotFix
