/*
 * Checks balloons with extra behaviour (ice, vines, question marks, gifts, coins and activity
 * balloons) from the deal through shuffles to the effects that remove them. The row says how many
 * to place, and the deal places fewer where the board has no room for them. Every deal has to keep
 * kinds in whole triples, or the level could not be cleared. The later tests set ice, status or
 * movement by hand and check which balloons an effect picks.
 */
#include "game/level/board/Draws.h"
#include "game/managers/events/ActivityMgr.h"
#include "tests/game/level/LevelTest.h"

namespace HotFix {
namespace {

using SpecialBalloons = LevelTest;

bool IsQuestion(const Balloon& balloon) {
    return balloon.FunctionType == BalloonFunctionType::Question;
}

TEST_F(SpecialBalloons, TheDealPlacesWhatTheRowAsksFor) {
    // Two coin groups make six coins. The list also names an id with no matching kind and an
    // ordinary kind, and neither may disturb the coins.
    row.SpecialGroup = {{CoinKind, 2}, {99999, 1}, {KindA, 1}};
    row.QuestionCount = 9;
    row.VineCount = 2;
    row.IceCount = 3;
    Start(Block(60, 4));
    EXPECT_EQ(CountKinds(*game)[CoinKind], 6);
    EXPECT_EQ(Count(IsQuestion), 4) << "one of each kind";
    EXPECT_EQ(Count([](const Balloon& balloon) { return balloon.IceLayer == 3 && balloon.IsOutSideBalloon; }), 3);
    EXPECT_EQ(Count(&Balloon::IsVineBalloon), 4);
    for (const auto& main : game->Layers) {
        if (!main->IsMainVine) continue;
        const auto other = main->BindVineBalloon();
        // Vine partners point at each other, with one of them as the main one, and share the same
        // Y. On one layer the partner sits 8 to the right; otherwise the main balloon lies one
        // layer above it.
        EXPECT_TRUE(other->BindVineBalloon() == main && !other->IsMainVine && other->Y == main->Y);
        EXPECT_TRUE(main->Z == other->Z ? main->X + 8 == other->X : main->Z == other->Z + 1);
        EXPECT_NE(main->BalloonID(), other->BalloonID());
    }
}

TEST_F(SpecialBalloons, AskingForTooMuchEndsWithWholeTriples) {
    // Nineteen special groups are asked of a board with 24 cells, which holds eight triples. The
    // deal is repeated 50 times because its outcome varies.
    row.SpecialGroup = {{GiftKind, 9}, {CoinKind, 9}, {GiftKind, 1}};
    row.QuestionCount = row.VineCount = row.IceCount = 50;
    for (int deal = 0; deal < 50; ++deal) {
        Start(Block(24, 4));
        ASSERT_TRUE(HasWholeTriples(*game));
    }
}

TEST_F(SpecialBalloons, GiftsKeepTheirContentsAndStayBareThroughShuffles) {
    row.SpecialGroup = {{GiftKind, 2}};
    row.QuestionCount = row.VineCount = 9;
    row.IceCount = 50;
    Start(Block(45, 7));
    const auto kinds = CountKinds(*game);
    EXPECT_EQ(kinds.size(), 7 + 2 + 2) << "each gift brings kinds of its own";
    for (int shuffles = 0; shuffles < 20; ++shuffles) {
        ASSERT_EQ(Count([](const Balloon& b) { return b.IsGift() && !b.IsIceBalloon() && !b.IsVineBalloon(); }), 2);
        // CountKinds includes what is still inside the gifts, which is why opening one further
        // down leaves the counts unchanged.
        ASSERT_EQ(CountKinds(*game), kinds);
        ASSERT_TRUE(game->UseRefresh());
    }

    const Ref<Balloon> gift = *std::ranges::find_if(game->Layers, &Balloon::IsGift);
    // The gift leaves the board before its contents are placed. The local reference keeps it
    // alive, so its list can still be read.
    RemoveFirst(game->Layers, gift);
    EXPECT_EQ(game->CreateGiftBalloons(*gift->GiftBalloons).size(), 7);
    EXPECT_EQ(CountKinds(*game), kinds);
    // No two balloons may share a cell, so the set of positions must be as large as the board.
    std::set<std::array<int, 3>> cells;
    for (const auto& balloon : game->Layers) cells.insert({balloon->X, balloon->Y, balloon->Z});
    EXPECT_EQ(cells.size(), game->Layers.size());
}

TEST_F(SpecialBalloons, AShuffleCarriesIceAndVinesOverAndRevealsALoneQuestion) {
    row.QuestionCount = row.VineCount = 1;
    Start(Block(12, 4));
    game->Layers[0]->SetIceBalloon(3);
    game->Layers[1]->SetIceBalloon(1);
    game->UseRefresh();
    // A single question mark is revealed by the shuffle, while the vine pair and both ice
    // thicknesses survive it.
    EXPECT_EQ(Count(IsQuestion), 0);
    EXPECT_EQ(Count(&Balloon::IsVineBalloon), 2);
    for (const int layers : {1, 3}) EXPECT_EQ(Count([&](const Balloon& b) { return b.IceLayer == layers; }), 1);
}

TEST_F(SpecialBalloons, AJoinedBalloonPassTakesTriplesOfTheCommonestKind) {
    DB::User().Level = 100;
    Restart();
    app.Frames(10);
    for (const auto& event : GlobalMgr::ActivityMgr().Activities()) event->ManualJoining();
    app.Frames(10);
    ConfigMgr::Instance().cfgTActivityConstant.CollectBalloonGroupInGame = {2};
    // Fifteen balloons of two kinds make groups of nine and six. The pass takes two triples from
    // the larger group and leaves three balloons, so both kinds remain and the activity's is the
    // third.
    Start(Block(15, 2));
    ASSERT_NE(game->ActivityBalloonId, 0);
    EXPECT_EQ(Count([&](const Balloon& b) { return b.BalloonID() == game->ActivityBalloonId && b.GroupId == 1; }), 6);
    EXPECT_EQ(CountKinds(*game).size(), 3);
}

TEST_F(SpecialBalloons, ATapThawsTheNearestIce) {
    Start("AAABBB");
    const BalloonList board = game->Layers;
    // Without ice there is no result. Later the tapped balloon is iced as well but does not count
    // as its own nearest; once board[4] has thawed, board[0] is next.
    EXPECT_FALSE(game->FindNearestIceBalloon(board[3]));
    for (const int iced : {0, 3, 4}) board[iced]->SetIceBalloon(1);
    EXPECT_EQ(game->FindNearestIceBalloon(board[3]), board[4]);
    board[4]->EliminateIceLayer();
    EXPECT_TRUE(board[4]->CanSelected());
    EXPECT_EQ(game->FindNearestIceBalloon(board[3]), board[0]);
}

TEST_F(SpecialBalloons, EffectsCompleteATripleFromTheBarButLeaveAPoppingOneAlone) {
    Start("AAAAAA");
    Add("AA");
    game->Slots.All()[1]->IsMoving = true;  // so the triple is complete but not marked yet
    Add("AA");
    // The first three As in the bar belong together although one is still moving. The effect
    // therefore takes the fourth and two from the board.
    const BalloonList expected{game->Layers[0], game->Layers[1], game->Slots.All()[3]};
    EXPECT_EQ(game->GetOneGroupNormalBalloons(), expected);
    EXPECT_EQ(game->GetAnyBalloons(5, 0), expected);
    // Excluding kind A leaves nothing to choose, and the result is nullopt, not an empty list.
    EXPECT_EQ(game->GetAnyBalloons(5, Kind('A')), std::nullopt);
}

TEST_F(SpecialBalloons, ABarBalloonThatAnEffectClaimedJoinsNoTriple) {
    Start("AAAAAA");
    Add("A");
    const BalloonList victims{game->Layers[0], game->Layers[1], game->Slots.All()[0]};
    // The claimed balloon in the bar still fills a slot but no longer matches. Two more As give
    // three occupied slots and no pop; the next A completes a triple without it.
    for (const auto& victim : victims) victim->SetBalloonStatus(BalloonStatus::WaitDelete);
    Tap("AA");
    EXPECT_EQ(game->GetSlotCount(), 3);
    Tap("A");
    for (const auto& victim : victims) game->RemoveBalloonFromLayer(victim);
    EXPECT_TRUE(game->IsFinish());
}

TEST_F(SpecialBalloons, TheMagicStickAndTheMagnetPickTheirOwnTargets) {
    Start("AAABBBCCCDDD");
    game->Layers[0]->SetIceBalloon(1);
    EXPECT_TRUE(game->GetOneGroupSpecialBalloons().empty());
    for (int i = 9; i < 12; ++i) game->Layers[i]->ReplaceBalloon(CoinKind);
    // Kind B is excluded, one A is under ice and the former Ds are coins, so the Cs are the one
    // ordinary triple left.
    EXPECT_EQ(Letters(game->GetNormalBalloons(5, {Kind('B')}).value()), "CCC");
    EXPECT_EQ(game->GetOneGroupSpecialBalloons(), game->GetBalloonsById(CoinKind, 3));
}

}  // namespace
}  // namespace HotFix
