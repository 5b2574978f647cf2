/*
 * Sends one dart or rocket at each balloon of the triples it picks off the board. Both salvos
 * claim their targets, put the play on Waiting, start the flights a little apart, await them
 * together, score once, return to Playing and check for a win. The score uses positions taken
 * before the flights, as the targets have burst by then. Without a projectile effect only the
 * flight is lost: the target bursts anyway.
 */
#include "game/screens/level/Projectiles.h"

#include "core/Logger.h"
#include "engine/render/Camera.h"
#include "game/screens/level/BoardMoves.h"
#include "game/screens/level/LevelCombo.h"
#include "game/screens/level/LevelScene.h"
#include "game/screens/level/SlotRow.h"
#include "shell/motion/AutoCompleteParam.h"
#include "shell/motion/BezierUtils.h"

namespace HotFix {
namespace {

using Shell::AutoCompleteParam;

constexpr float FlightTime = 0.5f;
constexpr float RocketInterval = 0.2f;
constexpr float DartRollPerFrame = 60;

// The controls are fractions of the way from start to end in x and y, while the depth fraction
// comes from the index: two controls lie at 1/4 and 2/4 of the depth. The end is added last, so
// path[1] exists even when there are no controls.
std::vector<Vec3> RocketPath(Vec3 start, Vec3 end) {
    const std::vector<Vec2>& controls = AutoCompleteParam::Instance()->RocketBezierCtrlParam;
    std::vector<Vec3> points{start};
    for (const Vec2& control : controls) {
        const float depth = static_cast<float>(points.size()) / static_cast<float>(controls.size() + 2);
        points.push_back(start + (end - start) * Vec3(control, depth));
    }
    points.push_back(end);
    return points;
}

}  // namespace

Task<> Projectiles::ThrowDarts(BalloonList throwers) {
    co_await Within(Play().Token());
    const BalloonList targets = Control().GetOneGroupNormalBalloons();
    if (targets.empty()) co_return;
    Control().ChangeGameStatus(GameStatus::Waiting);
    const std::vector<Vec3> positions = Claim(targets);
    for (const auto& target : targets) target->SetOutline(true);
    std::vector<Vec3> slots;
    for (const auto& thrower : throwers) slots.push_back(SlotPointOf(thrower));

    std::vector<Task<>> darts;
    for (size_t i = 0; i < throwers.size(); ++i) {
        Logger::LogYellow(Format("balloon id:{0}", throwers[i]->BalloonID()));
        // Thrower and target are paired by index, so there must be at least as many targets as
        // throwers; at() throws otherwise.
        darts.push_back(ThrowDart(slots[i], targets.at(i)));
        co_await Delay(100ms);
    }
    co_await WhenAll(std::move(darts));
    Control().ChangeGameStatus(GameStatus::Playing);
    Window().Combo().ScoreTriple(positions);
    Window().FinishGame();
}

Task<> Projectiles::ThrowDart(Vec3 from, Ref<Balloon> target) {
    co_await Within(Play().Token());
    const Ref<Node> dart = co_await TakeEffectAt("Effect/eff_dart.prefab", from, 0);
    // The target is already claimed, so it has to burst even with no dart to show.
    if (!dart) co_return Burst(target, {});
    const Vec3 aim = target->ViewPosition();
    PointAt(dart, aim);
    dart->SetActive(true);
    co_await Play().Own(dart->ScaleTo(1.f, 100ms));

    SoundExtend::PlaySound(SoundId::DartThrow);
    const Tween flight = Play().Own(dart->MoveTo(aim, FlightTime));
    // Only the child rolls, so the parent keeps the heading from PointAt. The roll is added on
    // each tween update, so its speed follows the frame rate.
    flight.OnUpdate([body = dart->Child(0)] { body->Rotate({0, 0, 1}, DartRollPerFrame); });
    // The burst sound comes 0.3 s into the 0.5 s flight and the burst itself at 0.4 s, just ahead
    // of the dart's arrival.
    co_await Delay(300ms);
    SoundExtend::PlaySound(SoundId::Burst);
    co_await Delay(100ms);
    target->SetOutline(false);
    Burst(target, {});
    co_await flight;
    Vibrate();
    Play().PutAway(dart);
}

Task<> Projectiles::PlayRocketEliminateBalloons(Vec3 startPos, int balloonId, int group) {
    co_await Within(Play().Token());
    const BalloonList targets = Control().GetAnyBalloons(group, balloonId).value_or(BalloonList());
    if (targets.empty()) co_return;
    startPos.z = Window().Slots().Slot3D()->Position().z;
    Control().ChangeGameStatus(GameStatus::Waiting);
    const std::vector<Vec3> positions = Claim(targets);

    std::vector<Task<>> rockets;
    for (const auto& target : targets) {
        target->SetOutline(true);
        Window().Moves().DeleteBalloon(target);
        // The size before this push is the rocket's index, so the launches wait 0, 0.2, 0.4
        // seconds and so on.
        rockets.push_back(FireRocket(startPos, target, RocketInterval * static_cast<float>(rockets.size())));
    }
    co_await WhenAll(std::move(rockets));
    Window().Combo().ScoreTriple(positions);
    // The shift is awaited while the play is still Waiting, so the clock stands still and the win
    // check sees the board after it.
    co_await Window().Moves().DoShiftShapeAction();
    Control().ChangeGameStatus(GameStatus::Playing);
    Window().FinishGame();
}

Task<> Projectiles::FireRocket(Vec3 from, Ref<Balloon> target, Seconds delay) {
    co_await Within(Play().Token());
    if (const Ref<Node> rocket = co_await TakeEffectAt("Effect/eff_balloon_rocket.prefab", from, 1)) {
        co_await PlayRocketMove2(rocket, target, delay);
    }
    target->SetOutline(false);
    Burst(target, {.hideOffset = 0.2f});
}

Task<> Projectiles::PlayRocketMove2(Ref<Node> rocket, Ref<Balloon> target, Seconds delay) {
    co_await Within(Play().Token());
    co_await Delay(delay);
    // Aimed only now: the player may have turned the board while the earlier ones flew.
    const std::vector<Vec3> path = RocketPath(rocket->Position(), target->ViewPosition());
    SoundExtend::PlaySound(SoundId::RocketLaunch);
    Vibrate();
    PointAt(rocket, path[1]);
    rocket->SetActive(true);

    // PointAt measures from the rocket's present position, so it must run before the move.
    // Afterwards the way to `next` would be zero and the rocket would keep its old heading.
    const auto fly = [this, rocket, path](float t) {
        const Vec3 next = Shell::BezierUtils::Bezier(path, t);
        PointAt(rocket, next);
        rocket->SetPosition(next);
    };
    const Tween flight = Play().Own(Tween::Value(0, 1, FlightTime, {this, fly}).SetEase(Ease::Linear));
    co_await Delay(FlightTime - AutoCompleteParam::Instance()->RocketPreHideTime);
    if (const Ref<Node> view = target->View()) view->SetActive(false);
    co_await flight;
    SoundExtend::PlaySound(SoundId::RocketHit);
    Play().PutAway(rocket);
}

/// Turns it along its way across the screen. The true way leads mostly into the depth and would show only its tail.
void Projectiles::PointAt(const Ref<Node>& projectile, Vec3 aim) const {
    const Ref<Camera>& camera = Window().Scene().Camera3D();
    const Vec2 way = camera->WorldToScreenPoint(aim) - camera->WorldToScreenPoint(projectile->Position());
    // A way straight up gives a roll of 0 degrees, one to the right -90. With no way on the screen
    // there is no direction to take, so the last rotation stays.
    if (way != Vec2(0))
        projectile->SetRotation(Euler(0, 0, glm::degrees(std::atan2(-way.x, way.y))) * Euler(-90, 0, 0));
}

}  // namespace HotFix
