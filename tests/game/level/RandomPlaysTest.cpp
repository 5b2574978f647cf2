// Plays the shipped levels at random, in both level tables and both shape folders. SKYBURST_PLAYS sets how many plays
// each of the four pairings gets; the default is a short run.
#include <deque>

#include "game/level/board/Draws.h"
#include "game/managers/events/ActivityMgr.h"
#include "shell/motion/UExtentions.h"
#include "tests/game/level/LevelTest.h"

namespace HotFix {
namespace {

using Shell::UExtentions;

/// Drives the rules as the level window does. What the window animates waits in a queue here, so that landings, pops
/// and effects overlap with further taps and boosters.
class RandomPlayer {
public:
    // Holds references only, so both must outlive the player. The tally is shared by all plays of
    // a test, while the queue belongs to one.
    RandomPlayer(UIBalloonGameControl& game, std::map<std::string, int>& seen) : _game(game), _seen(seen) {}

    void Step() {
        const int roll = Random::Range(0, 100);
        // With nothing waiting, rolls under 50 fall through to a tap, so an empty queue costs no
        // step.
        if (roll < 50 && !_pending.empty()) return RunPending();
        if (roll < 92) return TapSomething();
        if (roll < 93) return TimeOut();
        if (roll < 95) return Hint();
        if (roll < 97) return Undo();
        // Adds the call's result, so that only a shuffle that took place is counted.
        if (roll < 99) return void(_seen["shuffle"] += _game.UseRefresh());
        Resume();
    }

    void Settle() {
        while (!_pending.empty()) RunPending();
    }

private:
    void RunPending() {
        // Taken off the queue before it runs, because Land asks whether the queue is empty. A step
        // still listed there would hide a lost game and no revive would follow.
        const auto next = std::move(_pending.front());
        _pending.pop_front();
        next();
    }

    void TapSomething() {
        // Most taps follow the game's hint; the rest pick from the whole board, including balloons
        // that cannot be selected and that Tap turns down.
        const bool thinks = Random::Range(0, 4) > 0;
        Tap(UExtentions::RandomOne(thinks ? _game.GetHintBalloons() : _game.Layers), true);
    }

    // The balloon is held by value, since the game may drop its own reference on the way. Only a
    // tap by the player thaws ice nearby; partners, hints and magnets pass false.
    void Tap(const Ref<Balloon> balloon, bool thaws) {
        if (!balloon || !balloon->CanSelected() || _game.IsFullBySlot() || _game.IsDecided()) return;
        if (balloon->IsGift()) return Open(balloon);
        // The slot is taken at once, but matching waits for the landing. Further taps in between
        // meet a bar with balloons still in flight.
        _game.AddBalloonToSlots(balloon);
        balloon->IsMoving = true;
        if (const auto iced = thaws ? _game.FindNearestIceBalloon(balloon) : nullptr) iced->EliminateIceLayer();
        // Untying clears both ends first, so the nested tap finds no partner and the recursion
        // stops there.
        if (const auto partner = Untie(balloon)) Tap(partner, false);
        _pending.push_back([=, this] {
            balloon->IsMoving = false;
            balloon->InitBalloonType(balloon->BalloonID());
            Land(balloon);
        });
    }

    static Ref<Balloon> Untie(const Ref<Balloon>& balloon) {
        // Read before the bond is cleared, and null for a balloon without a vine.
        const auto partner = balloon->BindVineBalloon();
        if (partner) partner->EliminateVinBalloon();
        balloon->EliminateVinBalloon();
        return partner;
    }

    void Open(const Ref<Balloon>& gift) {
        ++_seen["Gift"];
        // The contents go onto the board and the gift leaves it within one step. A gift counts as
        // what it holds, so the count of each kind stays the same.
        _game.CreateGiftBalloons(gift->GiftBalloons.value());
        gift->SetBalloonStatus(BalloonStatus::Delete);
        RemoveFirst(_game.Layers, gift);
    }

    void Land(const Ref<Balloon>& balloon) {
        if (const BalloonList triple = _game.SelectDeleteBalloons(balloon); !triple.empty()) {
            _game.CheckTotalBalloon();
            // Marked now, although the pop comes later: CountKinds skips all three together and
            // the whole-triples check holds in between.
            for (const auto& member : triple) member->SetBalloonStatus(BalloonStatus::Delete);
            _pending.push_back([=, this] { Pop(triple); });
        }
        // Asked only when nothing is waiting, because a queued pop could still make room in a full
        // bar.
        if (_pending.empty() && _game.FailGame()) Revive();
    }

    // Lands one balloon of each kind in the bar again, so that a triple whose landing was lost or
    // came too early is still found.
    void Repack() {
        for (const auto& [kind, balloons] : _game.Slots) {
            _pending.push_back([this, first = balloons.front()] { Land(first); });
        }
    }

    void Pop(const BalloonList& triple) {
        // The middle balloon stands for the triple. Its effect fires before the triple is deleted,
        // and the check for a win comes last, after any new shape has been brought in.
        Fire(*triple[1]);
        _game.Delete(triple[1]->BalloonID(), triple);
        Repack();
        _seen["shape change"] += _game.IsChangeBalloonShape;
        if (_game.IsChangeBalloonShape) _game.DoParseNewShape();
        _game.PassLevel();
    }

    void Fire(const Balloon& special) {
        using enum BalloonFunctionType;
        ++_seen[NameOf(special.FunctionType)];
        // What this number means depends on the kind: a count of groups for some, an amount of
        // time for others.
        const int groups = special.FunctionParam(0);
        switch (special.FunctionType) {
            case Lightning:
            case Laser:
            case Dart:
                // A parameter of 0 still strikes once. Each group is marked before the next is
                // drawn.
                for (int i = 0; i < std::max(groups, 1); ++i) Strike(_game.GetOneGroupNormalBalloons());
                break;
            case Rocket: Strike(_game.GetAnyBalloons(groups, special.BalloonID()).value_or(BalloonList())); break;
            case Magnet: Attract(); break;
            case MagicStick:
                for (const auto& balloon :
                     _game.GetNormalBalloons(groups, {special.FunctionParam(1)}).value_or(BalloonList())) {
                    // Every balloon drawn turns into the kind given by the second parameter. This
                    // keeps triples whole only if whole groups are drawn.
                    balloon->ReplaceBalloon(special.FunctionParam(1));
                }
                break;
            case AddTime: _game.AddTime(groups); break;
            case FreezeTime: _game.AddFreezeTime(groups); break;
            default: break;
        }
    }

    void Attract() {
        BalloonList drawn = _game.GetOneGroupSpecialBalloons();
        // Falls back to a normal group when no special one is left. Each balloon still passes
        // Tap's checks, so a bar that fills up midway refuses the rest.
        if (drawn.empty()) drawn = _game.GetOneGroupNormalBalloons();
        for (const auto& balloon : drawn) Tap(balloon, false);
    }

    void Strike(const BalloonList& victims) {
        for (const auto& victim : victims) {
            // Marked at once but removed in separate steps, so taps and boosters can come between
            // the victims of one strike. Each removal asks for the win, as any of them may be the
            // last.
            victim->SetBalloonStatus(BalloonStatus::WaitDelete);
            _pending.push_back([=, this] {
                Untie(victim);
                _game.RemoveBalloonFromLayer(victim);
                _game.ChangeGameStatus(GameStatus::Playing);
                _game.PassLevel();
            });
        }
    }

    void Hint() {
        for (const auto& balloon : _game.UseHint()) {
            // The ice comes off first, because the tap that follows does not thaw anything.
            balloon->RemoveAllIceLayer();
            Tap(balloon, false);
        }
    }

    void Undo() {
        // Stands in for the end of the flight back, after which the window makes a balloon
        // playable again.
        for (const auto& balloon : _game.UseBack(1)) balloon->SetBalloonStatus(BalloonStatus::Alive);
    }

    void Revive() {
        _seen["revive"] += _game.UseRevive(Constant::ReviveType::Coin);
        // Ends when no first balloon is given, so the removal inside is what moves the loop on.
        while (const auto balloon = _game.GetFirstSlotBalloon()) {
            _game.RemoveBalloonFromSlotByRevive(balloon);
            balloon->SetBalloonStatus(BalloonStatus::Alive);
        }
    }

    void TimeOut() {
        if (_game.Layers.empty()) return;
        _game.ChangeGameStatus(GameStatus::Fail);
        // With a full bar, TripleSize balloons go back to the board, since more time alone would
        // not allow another tap.
        for (const auto& balloon : _game.ReturnToBoard(_game.IsFullBySlot() ? TripleSize : 0)) {
            balloon->SetBalloonStatus(BalloonStatus::Alive);
        }
        _seen["time revive"] += _game.UseTimeRevive(Constant::ReviveType::Video, 30);
    }

    void Resume() {
        // An empty board also counts as all deleted, so there is no resume without a live balloon
        // on the board.
        if (_game.Level == 1 || std::ranges::all_of(_game.Layers, &Balloon::IsDelete)) return;
        ++_seen["resume"];
        const auto before = CountKinds(_game);
        _game.WriteArchiveLevelData(false);
        _game.QuitLevel(false);
        // The queued landings and pops belong to the play just left and must not act on the
        // resumed one.
        _pending.clear();
        _game.PassLevel();  // a step of the old play that ends late
        _game.StartGame(_game.Level, _game.Type);
        _game.ChangeGameStatus(GameStatus::Playing);
        EXPECT_TRUE(_game.IsArchiveLevelData);
        auto after = CountKinds(_game);
        for (const auto& balloon : _game.Slots.All()) {
            if (balloon->IsDelete()) ++after[balloon->BalloonID()];  // a saved triple is marked as it comes back
        }
        // Kind by kind, the resumed game must hold what was there before saving, in board and bar
        // together.
        EXPECT_EQ(after, before);
        // The landings were dropped with the queue, so without this a triple waiting in the bar
        // would not pop.
        Repack();
    }

    UIBalloonGameControl& _game;
    std::map<std::string, int>& _seen;
    std::deque<std::function<void()>> _pending;
};

using Pairing = std::tuple<std::string, std::string>;

class RandomPlays : public LevelTest, public ::testing::WithParamInterface<Pairing> {
protected:
    void SetUp() override {
        const auto& [table, folder] = GetParam();
        // Loaded directly: the new and paying players who get this table never save, and resuming is to be played too.
        if (table == "TLevel_1") app.Await(ConfigMgr::Instance().LoadAlternativeLevels());
        // A label just under the test rate selects the other shape folder; the fixture's 99 stays
        // for the first. The assertion below stops the test if the pairing is not the one its name
        // promises.
        if (folder == "Levels_1") DB::User().UserGrayLabel = Config().cfgTConstant.AbTestRate - 1;
        ASSERT_EQ(RuntimeUtils::GetLevelShapePath("Level_00001"), folder + "/Level_00001.json");
        DB::User().Level = Level;  // far enough for a balloon pass to put its kind on the boards
        GlobalMgr::ActivityMgr().RefreshActivityState();
    }
};

INSTANTIATE_TEST_SUITE_P(Shipped, RandomPlays,
                         ::testing::Combine(::testing::Values("TLevel", "TLevel_1"),
                                            ::testing::Values("Levels", "Levels_1")),
                         [](const auto& test) { return std::get<0>(test.param) + "_in_" + std::get<1>(test.param); });

TEST_P(RandomPlays, KeepWholeTriplesAndAreWonExactlyOnce) {
    const char* asked = std::getenv("SKYBURST_PLAYS");
    // A value that is not a number throws here and fails the test, rather than falling back to 80.
    const int plays = asked ? ParseNumber<int>(asked).value() : 80;
    std::vector<std::pair<int, LevelType>> levels;
    for (const auto& level : Config().cfgTLevel) levels.emplace_back(level.ID, LevelType::Main);
    for (const auto& level : Config().cfgTChallengeLevel) levels.emplace_back(level.ID, LevelType::Challenge);
    Listen({GlobalEvent::GameVictory});

    const auto& [table, folder] = GetParam();
    // Gives each pairing its own block of seeds. With 80 plays the blocks start at 0, 80, 160 and
    // 240, so no seed is played twice.
    const int firstSeed = plays * (2 * (table == "TLevel_1") + (folder == "Levels_1"));
    std::map<std::string, int> seen;
    // A failed EXPECT inside the player does not end the test, so the loop checks for it and stops
    // at the first bad seed.
    for (int seed = firstSeed; seed < firstSeed + plays && !HasFailure(); ++seed) {
        constexpr int Stride = 37;  // visits every level in time, and a fair sample in a short run
        // Widened before multiplying, so a large seed cannot overflow. The stride reaches every
        // level as long as their number is not a multiple of 37.
        const auto [level, type] = levels[static_cast<size_t>(seed) * Stride % levels.size()];
        SCOPED_TRACE(fmt::format("seed {}, level {}", seed, level));
        Random::Seed(seed);
        app.Frames();  // the deal is seeded by the clock
        heard.clear();
        DB::User().DynamicDiffculty = Random::Range(-5, 10);
        game->StartGame(level, type);
        seen["pass"] += game->ActivityBalloonId != 0;
        game->ChangeGameStatus(GameStatus::Playing);

        RandomPlayer player(*game, seen);
        for (int steps = 0; game->Status != GameStatus::Finish; ++steps) {
            // Checked before each step, so a failure shows the board right after the step that
            // broke it.
            ASSERT_TRUE(HasWholeTriples(*game)) << Describe(*game);
            ASSERT_LT(steps, 100'000) << "stuck:\n" << Describe(*game);
            player.Step();
        }
        player.Settle();
        // Lets the late steps run and then asks for the win once more, as if play went on. The
        // count below must still be one victory.
        game->ChangeGameStatus(GameStatus::Playing);
        game->PassLevel();
        game->QuitLevel(true);
        ASSERT_EQ(heard.size(), 1);
    }
    for (const char* what : {"Gift", "Rocket", "Dart", "MagicStick", "shape change", "revive", "time revive", "resume",
                             "shuffle", "pass"}) {
        // Proves that the random plays reached each feature at all. The tally covers the whole
        // run, so a very small number of plays may miss one.
        EXPECT_GT(seen[what], 0) << what;
    }
}

}  // namespace
}  // namespace HotFix
