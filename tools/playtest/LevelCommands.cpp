// The level as a player meets it: what is in sight, and a bot that plays it with one finger.
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/contracts/GuideId.h"
#include "game/player/DB.h"
#include "game/screens/UIWindowHelper.h"
#include "game/screens/level/BalloonGameEvent.h"
#include "game/screens/level/LevelGuides.h"
#include "game/screens/level/LevelScene.h"
#include "shell/visual/Balloon3D.h"
#include "shell/visual/Outline3D.h"
#include "tools/playtest/BotStrategy.h"
#include "tools/playtest/Command.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Nodes.h"

namespace Playtest {
namespace {

using namespace HotFix;
using Window = UIBalloonGameWindow;

constexpr float kTapPause = 0.8f, kTurnSeconds = 0.35f, kSettleSeconds = 0.55f, kGlance = 0.25f;
constexpr float kLongestLevel = 1800;

/// Where to look for a balloon that is partly covered, in its own units from its centre.
constexpr std::array<Vec2, 9> kAimPoints{{{0, 0},
                                          {-0.36f, 0},
                                          {0.36f, 0},
                                          {0, 0.5f},
                                          {0, -0.42f},
                                          {-0.3f, 0.4f},
                                          {0.3f, 0.4f},
                                          {-0.26f, -0.3f},
                                          {0.26f, -0.3f}}};

Ref<Window> ShownLevel() {
    const Ref<Window> window = UIWindowManager::Instance().CurrentWindow().As<Window>();
    // The camera test keeps out a level window whose scene has none, so callers can aim through it
    // without a check.
    return window && window->Scene().Camera3D() ? window : nullptr;
}

bool IsLevelUndecided() {
    return ShownLevel() && !ShownLevel()->Control().IsDecided();
}

Ref<Window> RequireLevel() {
    const Ref<Window> window = ShownLevel();
    if (!window) Fail("no level is open");
    return window;
}

bool ReachesBoard(Vec2 point) {
    // True only when the board itself is what the hit test finds, so anything it finds in front of
    // the board makes this false.
    const Ref<Node> hit = EventSystem::HitTest(point);
    return hit && hit->Name() == "3DGameEvent";
}

Ref<Node> FindCloseButton() {
    for (const Ref<Node>& node : ActiveNodes()) {
        if (node->Name().find("Close") != std::string::npos && IsTappable(node)) return node;
    }
    return nullptr;
}

/// A pixel at which a tap would take this balloon.
std::optional<Vec2> AimAt(const Window& window, const Ref<Balloon>& balloon) {
    const Ref<Node> view = balloon->View();
    if (!view || balloon->IsMoving || !balloon->CanSelected()) return std::nullopt;
    for (const Vec2& offset : kAimPoints) {
        const Vec3 onBalloon = view->Position() + Vec3(offset * view->WorldScale().x, 0);
        // Rounded before the tests, so that the pixel that passes is the very one that Board
        // prints and a script taps.
        const Vec2 point = glm::round(Vec2(window.Scene().Camera3D()->WorldToScreenPoint(onBalloon)));
        // Two things can be in the way: another balloon, which the pick returns instead, or a
        // control, which the hit test finds. The first point that passes both is taken.
        if (window.Input().PickBalloon(point) == balloon && ReachesBoard(point)) return point;
    }
    return std::nullopt;
}

bool IsQuestion(const Balloon& balloon) {
    return balloon.FunctionType == BalloonFunctionType::Question;
}

int ShownKind(const Balloon& balloon) {
    // Scripts get one common number for question balloons, so the answer does not give away the
    // kind that the player cannot see.
    return IsQuestion(balloon) ? Balloon::QuestionKind : balloon.BalloonID();
}

Json Board(Driver&, const Arguments&) {
    const Ref<Window> window = RequireLevel();
    const UIBalloonGameControl& control = window->Control();
    Json balloons = Json::array(), bar = Json::array();
    // The list of balloons has only those that a tap can reach now, while "left" counts the whole
    // of Layers, so the two differ while balloons are covered or moving.
    for (const Ref<Balloon>& balloon : control.Layers) {
        if (const auto aim = AimAt(*window, balloon)) {
            const Vec2 point = Flipped(*aim);
            balloons.push_back({{"kind", ShownKind(*balloon)}, {"x", RoundToInt(point.x)}, {"y", RoundToInt(point.y)}});
        }
    }
    for (const Ref<Balloon>& balloon : control.Slots.All()) {
        if (balloon->Status != BalloonStatus::Delete) bar.push_back(ShownKind(*balloon));
    }
    return {{"balloons", balloons}, {"bar", bar}, {"left", control.Layers.size()}, {"status", NameOf(control.Status)}};
}

/// The kinds whose balloons, with those inside gifts, do not come to whole triples.
int CountBrokenKinds(const UIBalloonGameControl& control) {
    std::map<int, int> counts;
    for (const BalloonList& balloons : {control.Layers, control.Slots.All()}) {
        for (const Ref<Balloon>& balloon : balloons) {
            // A gift counts for what it holds and not for its own kind. With a TripleSize of 3,
            // seven of a kind leave one over and make that kind broken.
            for (const int kind : balloon->GiftBalloons.value_or(IntList{balloon->BalloonID()})) ++counts[kind];
        }
    }
    return static_cast<int>(
        std::ranges::count_if(counts, [](const auto& kind) { return kind.second % TripleSize != 0; }));
}

Json ExpectWinnable(Driver&, const Arguments&) {
    // Counts real kinds, question balloons included, and looks only at the numbers, not at which
    // balloon covers which.
    if (const int broken = CountBrokenKinds(RequireLevel()->Control())) Fail("{} kinds cannot be cleared", broken);
    return nullptr;
}

/// Fails unless that entry of `board` reads so; for a list, its length.
Json ExpectBoard(Driver& driver, const Arguments& arguments) {
    const Json entry = Board(driver, arguments).at(arguments[0]);
    const std::string found =
        entry.is_string() ? entry.get<std::string>() : ToJsonText(entry.is_array() ? Json(entry.size()) : entry);
    if (found != arguments[1]) Fail("{} is {}, not {}", arguments[0], found, arguments[1]);
    return entry;
}

/// Taps balloons of one kind in quick succession: the kind with that id, or any plain, tied or outlined one.
Json Pick(Driver& driver, const Arguments& arguments) {
    const Ref<Window> window = RequireLevel();
    const auto isWanted = [&](const Ref<Balloon>& balloon) {
        if (arguments[0] == "plain") return balloon->FunctionType == BalloonFunctionType::Normal;
        if (arguments[0] == "tied") return balloon->IsVineBalloon();
        if (arguments[0] == "outlined") return balloon->Node3D->GetComponent<Shell::Outline3D>()->IsActiveAndEnabled();
        return std::to_string(ShownKind(*balloon)) == arguments[0];
    };
    // Filtering comes before grouping: "pick plain" still needs COUNT plain balloons of a single
    // kind, and the first kind with enough is taken.
    BalloonGroups inSight;
    for (const Ref<Balloon>& balloon : window->Control().Layers) {
        if (AimAt(*window, balloon) && isWanted(balloon)) inSight.Add(balloon);
    }
    const int count = RoundToInt(arguments.Number(1, TripleSize));
    for (const auto& [kind, balloons] : inSight) {
        if (std::ssize(balloons) < count) continue;
        for (const Ref<Balloon>& balloon : balloons | std::views::take(count)) {
            // Aimed anew for each tap, as the taps before may have shifted or covered it; if it is
            // out of reach by now, value() throws and the command fails.
            driver.Tap(AimAt(*window, balloon).value());
            driver.Frames(2);
        }
        return kind;
    }
    Fail("fewer than {} of {} are in sight", count, arguments[0]);
}

/// Plays by a strategy, and deals with whatever comes between it and the board.
class Bot {
public:
    Bot(Driver& driver, BotStrategy::Goal goal) : _driver(driver), _goal(goal), _strategy(goal) {
        // A level may be about to open, or a lost one to be revived.
        if (!driver.WaitUntil(IsLevelUndecided, 15)) Fail("no level is being played");
        _window = ShownLevel();
    }

    // The condition is asked only between steps, so a stroke or tap under way is finished first.
    // The limit of 1800 seconds starts anew with each call.
    void PlayUntil(const std::function<bool()>& isEnough) {
        const double giveUpAt = Time::Now() + kLongestLevel;
        while (!_window->Control().IsDecided() && !isEnough()) {
            if (Time::Now() > giveUpAt) Fail("the level is stuck: {}", ToJsonText(Board(_driver, {{}, ""})));
            Step();
        }
    }

    const Window& Level() const { return *_window; }

    bool IsPlayersTurn() const {
        return _window->CanRotate && _window->Control().Status == GameStatus::Playing && !_window->Guides().IsRunning();
    }

    int Taps() const { return _taps; }

private:
    // Does one thing and returns, in order of urgency: a button to press, the guide's swipe,
    // waiting while the player may not act, and only then the strategy's move. Each return leads
    // back to PlayUntil, which looks at the level again.
    void Step() {
        if (const Ref<Node> button = FindButtonToPress()) {
            _driver.Tap(CentreOf(*button));
            return Pause(kGlance);
        }
        const LevelGuides& guides = _window->Guides();
        const bool isGuided = guides.IsOverlayShown();
        if (isGuided && guides.IsDue(GuideId::Swipe)) return Turn(40, 0);
        // A running guide makes IsPlayersTurn false, so a guide that asks for a tap needs the
        // exception, or the bot would only wait for it.
        if (!IsPlayersTurn() && !(isGuided && guides.IsDue(GuideId::Tap))) return _driver.Frames(5);

        // Look has to come first, since it fills _aims. Under a guide that map holds just the
        // balloons that may be tapped, so the one with the highest id will do, whatever the
        // strategy chose.
        const BotStrategy::Move move = _strategy.Decide(Look());
        if (isGuided && !_aims.empty()) return Tap(_aims.rbegin()->second);
        switch (move.kind) {
            case BotStrategy::Move::Kind::Tap: return Tap(_aims.at(move.id));
            case BotStrategy::Move::Kind::Turn: return Turn(move.right, move.up);
            case BotStrategy::Move::Kind::Wait: return Pause(kTapPause);
        }
    }

    // Gathers candidates for one of three situations, some of them perhaps null, and returns the
    // first that is active and tappable. The order of the list is therefore the order of
    // preference.
    Ref<Node> FindButtonToPress() const {
        std::vector<Ref<Node>> buttons;
        if (_window->Guides().IsOverlayShown()) {
            for (const ItemID item : {ItemID::Undo, ItemID::Hint, ItemID::Shuffle, ItemID::Freeze}) {
                // The guide lifts the booster that it points at out of the window.
                if (const Ref<Node> button = _window->ItemButton(item); !button->IsWithin(_window->Root)) {
                    buttons.push_back(button);
                }
            }
        } else if (!ReachesBoard(Screen::Size() / 2.f)) {
            // The middle of the screen not reaching the board means that something lies over it.
            // Known buttons come before a general search for a close button.
            for (const char* pattern : kDismissButtons) buttons.push_back(FindShown(pattern));
            buttons.push_back(FindCloseButton());
        } else if (_goal == BotStrategy::Goal::Win && IsPlayersTurn()) {
            buttons.push_back(_window->Root->Find("Content/uiBtnAutoComplete"));
        }
        const auto found = std::ranges::find_if(buttons, [](const Ref<Node>& button) {
            return button && button->IsActiveInHierarchy() && IsTappable(button);
        });
        return found == buttons.end() ? nullptr : *found;
    }

    Sight Look() {
        // Question balloons are given kind 0, so the strategy has to play without knowing what
        // they are.
        const auto kindOf = [](const Ref<Balloon>& balloon) { return IsQuestion(*balloon) ? 0 : balloon->BalloonID(); };
        Sight sight;
        _aims.clear();
        for (const Ref<Balloon>& balloon : _window->Control().Layers) {
            // The size is read before the insertion, so ids run 0, 1, 2 in order of first sight,
            // and a balloon seen before keeps its number.
            const int id = _ids.try_emplace(balloon, static_cast<int>(_ids.size())).first->second;
            sight.onBoard.push_back(id);
            // A balloon without an aim is still listed in onBoard, so the strategy knows that it
            // is there but not its kind.
            const auto aim = _window->Guides().AllowsTap(balloon) ? AimAt(*_window, balloon) : std::nullopt;
            if (!aim) continue;
            _aims[id] = *aim;
            const Ref<Balloon> partner = balloon->BindVineBalloon();
            sight.balloons.push_back({id, kindOf(balloon), partner ? kindOf(partner) : -1, balloon->IsGift()});
        }
        for (const auto& [kind, balloons] : _window->Control().Slots) {
            // Only what exceeds whole triples counts: with a TripleSize of 3, four of a kind put
            // one in the bar and three put none.
            sight.bar.insert(sight.bar.end(), balloons.size() % TripleSize, kind);
        }
        return sight;
    }

    void Tap(Vec2 point) {
        ++_taps;
        _driver.Tap(point);
        Pause(kTapPause);
    }

    void Turn(float right, float up) {
        const Vec2 way = Vec2(right, up) / _window->Input().RotationSpeed();
        // Strokes stay within nine tenths of the screen's width. A way of 2000 pixels on a screen
        // 1000 wide takes 3 strokes, each going 333 pixels to either side of the centre. A turn by
        // nothing makes no stroke and only pauses.
        const int strokes = CeilToInt(glm::length(way) / (Screen::Size().x * 0.9f));
        const Vec2 centre = Screen::Size() * Vec2(0.5f, 0.55f), half = way / static_cast<float>(2 * strokes);
        for (int i = 0; i < strokes; ++i) _driver.Drag(centre - half, centre + half, kTurnSeconds);
        Pause(kSettleSeconds);
    }

    void Pause(float seconds) {
        _driver.WaitUntil([this] { return _window->Control().IsDecided(); }, seconds);
    }

    /// Of an introduction, the rank chest, a new booster, the network tip, the thanks for a purchase and the store's
    /// own question.
    static constexpr std::array kDismissButtons{
        "Mask", "uiBtnClaim", "uiBtnDirectClaim", "UButton_Claim", "Root/uiBtnCancel", "uiOKBtn", "uiBtnTestCancel"};

    Driver& _driver;
    BotStrategy::Goal _goal;
    BotStrategy _strategy;
    Ref<Window> _window;
    std::unordered_map<Ref<Balloon>, int> _ids;
    // Made anew by each Look, and out of date once the board has moved.
    std::map<int, Vec2> _aims;
    int _taps = 0;
};

/// With a number of taps it stops early, and answers "playing"; `play win 0` only follows the guides.
Json Play(Driver& driver, const Arguments& arguments) {
    const bool wantsLoss = arguments.Count() > 0 && arguments.Choice(0, {"win", "lose"}) == 1;
    const float mostTaps = arguments.Number(1, INFINITY);
    Bot bot(driver, wantsLoss ? BotStrategy::Goal::Lose : BotStrategy::Goal::Win);
    // Without a number the limit is infinite, and play goes on until the level is decided. With
    // one, it also waits for the player's turn, so the answer does not come in the middle of a
    // guide.
    bot.PlayUntil([&] { return static_cast<float>(bot.Taps()) >= mostTaps && bot.IsPlayersTurn(); });
    const GameStatus status = bot.Level().Control().Status;
    return status == GameStatus::Finish ? "won" : status == GameStatus::Fail ? "lost" : "playing";
}

/// The button that leads on towards the next level, of whatever is in front.
Ref<Node> FindWayOn() {
    static constexpr std::array kButtons{
        "Mask",          "GetBtn",         "uiBtnClaim",      "uiBtnDirectClaim", "uiBtnFreeRevive",
        "uiBtnAdRevive", "uiBtnAdAddTime", "uiBtnCoinRevive", "uiBtnCoinAddTime", "NextBtn",
        "uiBtnPlay",     "uiBtnFree",      "uiBtnAd",         "uiBtnGift1",       "uiBtnCancel",
        "uiOKBtn",       "uiBtnFinish",    "uiBtnRewardMask"};
    // While a guide is shown, its own controls are tried before the list of known buttons.
    if (const Ref<Node> guide = FindShown("uiGuide")) {
        for (const auto& button : guide->GetComponentsInChildren<Selectable>()) {
            if (IsTappable(button->GetNode())) return button->GetNode();
        }
    }
    for (const char* pattern : kButtons) {
        if (const Ref<Node> button = FindShown(pattern); button && IsTappable(button)) return button;
    }
    if (const Ref<Node> button = FindCloseButton()) return button;
    const Ref<Node> homeTab = FindShown("uiNavbarBtns/uiBtnHome");
    return homeTab && IsTappable(homeTab) ? homeTab : nullptr;
}

// Limits the loops below. With half a second or more to each StepOn, it leaves over 100 seconds of
// game time for finding a way.
constexpr int kMostSteps = 200;

void StepOn(Driver& driver) {
    if (const Ref<Node> button = FindWayOn()) driver.Tap(CentreOf(*button));
    driver.Wait(0.5f);
}

Json Enter(Driver& driver, const Arguments&) {
    for (int steps = 0; !IsLevelUndecided(); ++steps) {
        if (steps > kMostSteps) Fail("found no way into a level");
        StepOn(driver);
    }
    return ShownLevel()->Control().Level;
}

Json Leave(Driver& driver, const Arguments&) {
    const auto withinReach = [](const char* pattern) {
        const Ref<Node> button = FindShown(pattern);
        return button && IsTappable(button) ? button : nullptr;
    };
    for (int steps = 0; !withinReach("uiBalloonHome//uiBtnPlay"); ++steps) {
        if (steps > kMostSteps) Fail("found no way home");
        // Tried before FindWayOn, whose list has NextBtn and could lead to another level instead
        // of home.
        if (const Ref<Node> home = withinReach("uiSettlement//uiBtnHome")) {
            driver.Tap(CentreOf(*home));
        } else if (const Ref<Node> button = FindWayOn()) {
            driver.Tap(CentreOf(*button));
        }
        driver.Wait(0.5f);
    }
    return nullptr;
}

/// Answers how each level went.
Json Campaign(Driver& driver, const Arguments& arguments) {
    const int lastLevel = RoundToInt(arguments.Number(0));
    Json levels = Json::array();
    driver.WaitUntil([] { return UIWindowManager::Instance().CurrentWindow() != nullptr; }, 30);
    // The limit counts steps since the last win: a won level sets it back, while a lost attempt
    // uses one up, so a level that is lost again and again also ends in failure.
    for (int steps = 0; DB::User().Level <= lastLevel; ++steps) {
        if (steps > kMostSteps) Fail("found no way on at level {}", DB::User().Level());
        if (!IsLevelUndecided()) {
            StepOn(driver);
            continue;
        }
        Bot bot(driver, BotStrategy::Goal::Win);
        bot.PlayUntil([] { return false; });
        const UIBalloonGameControl& play = bot.Level().Control();
        // A lost attempt is not listed. The next rounds press on through FindWayOn, and a revived
        // level gets a new bot.
        if (play.Status != GameStatus::Finish) continue;
        levels.push_back({{"level", play.Level},
                          {"seconds", RoundToInt(play.CostTime)},
                          {"left", play.GetEndTime()},
                          {"revives", play.ReviveCount}});
        steps = 0;
    }
    return levels;
}

const Command kBoard{"board", "", Board};
const Command kCampaign{"campaign", "LEVEL", Campaign};
const Command kEnter{"enter", "", Enter};
const Command kExpectBoard{"expect-board", "balloons|bar|left|status VALUE", ExpectBoard};
const Command kExpectWinnable{"expect-winnable", "", ExpectWinnable};
const Command kLeave{"leave", "", Leave};
const Command kPick{"pick", "KIND|plain|tied|outlined [COUNT]", Pick};
// TAPS is the second word, so it needs "win" or "lose" before it.
const Command kPlay{"play", "[win|lose] [TAPS]", Play};

}  // namespace
}  // namespace Playtest
