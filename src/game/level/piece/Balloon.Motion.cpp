// How a balloon moves: into the bar and along it, after its anchor, and about itself.
#include "game/level/piece/Balloon.h"
#include "core/util/MotionExtensions.h"
#include "engine/scene/Node.h"
#include "framework/events/UIEvent.h"
#include "game/config/ConfigMgr.h"
#include "game/level/BattleEvent.h"
#include "shell/motion/BalloonMoveParam.h"

namespace HotFix {
namespace {

using Shell::BalloonMoveParam;

constexpr float BarBodyScale = 1.18f;
const Vec3 FixedModelPos{0, 0.1f, 0};
constexpr float BarSpinSpeed = 30;
// Bounds the slide's loop in case the balloon's slot never catches up with its target.
constexpr int MostSlideSteps = 100;
constexpr float GlideTime = 0.15f;

void Announce(const char* event, int slot) {
    UIEvent::DispatchEvent<BattleEvent>(event, slot);
}

/// How far a body floats off its place. Neighbours are a little out of step, so a slow wave runs through the board.
Vec3 Bob(int col, int row, int layer) {
    constexpr double Height = 0.055, Speed = 1.9;
    return {0, Height * std::sin(Time::Now() * Speed + col * 0.11 + row * 0.04 + layer * 0.9), 0};
}

// The list needs two numbers, or at() throws.
int DrawBetween(const IntList& bounds) {
    return Random::Range(bounds.at(0), bounds.at(1));
}

}  // namespace

void Balloon::AddBalloonToSlot(const Ref<Node>& parent, float y) {
    const Ref<Node> view = View();
    if (!view) return;
    view->SetParent(parent, true);
    view->SetLocalEulerAngles(Vec3(0));
    // Comes before the yaw is set below. It resets the body's scale and position, then applies the
    // bar's pose unless ice or a vine holds the balloon.
    SetSelfRotateState(true);
    for (const Ref<Node>& body : {_model, _balloonObject}) {
        if (!body) continue;
        const Vec3 angles = body->EulerAngles();
        body->SetLocalEulerAngles({angles.x, y, angles.z});
    }
}

float Balloon::GetRotateEulerAngleY() const {
    const Ref<Node> body = SpinningObject();
    return body ? body->EulerAngles().y : 0;
}

void Balloon::DoMove(int idx, Arrival callback, SlotPositions getPosByIndex) {
    // On each of these exits the callback is dropped, not called, so a caller can't count on an
    // arrival.
    if (Status == BalloonStatus::Delete || idx == TargetIndex || !View()) return;
    // Must come before the slot is examined and the new tweens start: it settles CurrentIndex,
    // retires the token of an earlier slide and kills the view's running tweens.
    StopMove();
    IsMoving = true;
    View()->ScaleTo(BarViewScale, 400ms);
    if (TargetIndex == NoSlot) {
        FlyToSlot(idx, std::move(callback), getPosByIndex);
    } else {
        DoSortSlotMove(idx, std::move(getPosByIndex), std::move(callback), _slide.Token());
    }
}

// Takes the target at once, but CurrentIndex follows on landing. The flight time is distance over
// speed within two limits: at speed 10 with limits 0.2 and 0.6, a distance of 3 takes 0.3 and one
// of 20 takes 0.6.
void Balloon::FlyToSlot(int idx, Arrival callback, const SlotPositions& getPosByIndex) {
    TargetIndex = idx;
    const auto tuning = BalloonMoveParam::Instance();
    const Vec3 start = ViewPosition(), end = getPosByIndex(idx);
    const float duration =
        glm::clamp(glm::distance(start, end) / tuning->JumpMoveSpeed, tuning->JumpMoveTimeMin, tuning->JumpMoveTimeMax);
    const auto land = [this, callback] {
        // Cleared before Arrive, because StopBarMoves reads a tween held here as a flight cut
        // short, and the callback may start another move.
        _tweener = {};
        CurrentIndex = TargetIndex;
        Announce(BattleEvent::SlotShadowActiveShow, TargetIndex);
        Announce(BattleEvent::ShowBalloonToSlotBackGroundEffect, TargetIndex);
        Arrive(callback);
    };
    _tweener = MotionExtensions::DoBezier(View(), start, start + Vec3(0, tuning->JumpHeight, 0), end, duration)
                   .SetEase(tuning->JumpAnimationCurve)
                   .OnComplete({this, land});
}

// Goes slot by slot: from 2 to 5 it hops to 3, 4 and 5. CurrentIndex advances when a hop lands, so
// a landing later than the delay makes the loop hop to the same slot again, up to the step limit.
Task<> Balloon::DoSortSlotMove(int targetIndex, SlotPositions getPosByIndex, Arrival callback, CancelToken) {
    TargetIndex = targetIndex;
    for (int steps = 0; CurrentIndex != TargetIndex && steps <= MostSlideSteps; ++steps) {
        // Checked anew after each wait, since the balloon may have popped or lost its view
        // meanwhile. The callback is not called then.
        if (Status == BalloonStatus::Delete || !View()) co_return;
        HopTo(CurrentIndex + (TargetIndex < CurrentIndex ? -1 : 1), getPosByIndex);
        co_await Delay(BalloonMoveParam::Instance()->SlotMoveTime);
    }
    Arrive(callback);
}

void Balloon::HopTo(int slot, const SlotPositions& getPosByIndex) {
    const auto tuning = BalloonMoveParam::Instance();
    const auto land = [this, slot] {
        CurrentIndex = slot;
        Announce(BattleEvent::SlotShadowActiveShow, slot);
        Announce(BattleEvent::ShowSortSlotBackGroundEffect, slot);
    };
    // Runs when the hop's tween is killed and puts the view on the slot that counts as current by
    // then. A hop cut short thus falls back to the slot it left. The position delegate is captured
    // by value because the tween may outlive the caller's.
    const auto settle = [this, getPosByIndex] {
        if (View() && CurrentIndex != NoSlot) View()->SetPosition(getPosByIndex(CurrentIndex));
    };
    Announce(BattleEvent::SlotShadowActiveHide, CurrentIndex);
    View()
        ->JumpTo(getPosByIndex(slot), tuning->SlotJumpPower, 1, tuning->SlotMoveTime)
        .SetEase(tuning->SlotMoveAnimationCurve)
        .OnComplete({this, land})
        .OnKill({this, settle});
}

// IsMoving is cleared first, so the callback meets a settled balloon, still in its question form
// if it had one. A callback that recycles the balloon also prevents the reveal, because Receive
// makes it Normal. The reveal shows the hidden kind, by which the balloon matched already.
void Balloon::Arrive(const Arrival& callback) {
    IsMoving = false;
    if (callback) callback(this);
    if (FunctionType == BalloonFunctionType::Question) {
        InitBalloonType(_srcBalloonCfgID);
        LoadMode();
    }
}

void Balloon::SetBalloonSlotIndex(int index) {
    if (index == NoSlot) {
        if (TargetIndex != NoSlot) Announce(BattleEvent::SlotShadowActiveHide, TargetIndex);
        // Before the indices are overwritten below, since it may set CurrentIndex itself.
        StopBarMoves();
    } else if (TargetIndex == NoSlot) {
        Announce(BattleEvent::SlotShadowActiveShow, index);
    }
    TargetIndex = CurrentIndex = index;
}

void Balloon::StopMove() {
    // Killing a hop snaps the view to CurrentIndex, so this comes before StopBarMoves can change
    // that index.
    if (View()) View()->KillTweens();
    StopBarMoves();
}

/// A flight that is cut short counts as having reached its slot, so that a slide can go on from there.
void Balloon::StopBarMoves() {
    if (_tweener) CurrentIndex = TargetIndex;
    // The member is emptied before the kill, so anything that the kill sets off finds no flight in
    // progress.
    std::exchange(_tweener, {}).Kill();
    _slide.Renew();
}

void Balloon::DoDelete() {
    // Gives up the slot first, while TargetIndex still tells which shadow to hide. Without a view
    // the balloon stays Delete, and Receive is not called from here.
    SetBalloonSlotIndex(NoSlot);
    Status = BalloonStatus::Delete;
    if (!View()) return;
    View()->KillTweens();
    // Tweens from ScaleView belong to the balloon, not the view, so they need a kill of their own
    // or they would fight the shrinking.
    Tween::KillAll(this);
    View()->ScaleTo(0.f, 350ms).SetEase(Ease::Linear).OnComplete({this, &Balloon::Receive});
}

Tween Balloon::ScaleView(float scale, Seconds duration) {
    return View() ? View()->ScaleTo(scale, duration).SetTarget(this).SetLink(View()) : Tween();
}

void Balloon::LookAtAnchor() {
    // Spins before the checks below, so a balloon without an anchor still turns.
    Update();
    const Ref<Node> view = View();
    if (!view || !Anchor || IsMoving) return;
    view->KillTweens();
    view->SetRotation(Anchor->Rotation());
    // Each balloon lags a little differently, which makes a turning board wobble like a bunch.
    const float smoothTime = GlideTime * Random::Range(0.9f, 1.1f);
    // The rotation is taken over at once and the position glides. _velocity carries the glide's
    // speed from frame to frame.
    view->SetPosition(SmoothDamp(view->Position(), Anchor->Position(), _velocity, smoothTime, Time::Delta()));
    // Only the body floats: what a finger can hit stays put.
    if (const Ref<Node> body = SpinningObject(); body && !IsIceBalloon() && !IsVineBalloon()) {
        body->SetLocalPosition(Bob(X, Y, Z));
    }
}

void Balloon::Update() {
    if (Node3D && Status != BalloonStatus::Delete && !IsMoving) DoSelfRotate();
}

Ref<Node> Balloon::SpinningObject() const {
    return IsSpecial(FunctionType) ? _balloonObject : _model;
}

void Balloon::PoseBody(float scale, Vec3 position) {
    for (const Ref<Node>& body : {_model, _balloonObject}) {
        if (!body) continue;
        body->SetLocalScale(scale);
        body->SetLocalPosition(position);
    }
}

void Balloon::ResetRotateParam() {
    _balloonRotateType = BalloonRotateType::None;
    _rotateAngle = _interval = 0;
    PoseBody(1, Vec3(0));
}

// The reset comes first, so a balloon held by ice or a vine is left still and in its neutral pose.
// It also makes the first turn on the board draw its direction at random.
void Balloon::SetSelfRotateState(bool isFixedRotate) {
    ResetRotateParam();
    if (IsIceBalloon() || IsVineBalloon() || !Node3D) return;
    if (!isFixedRotate) return ParseRotateParam();
    _balloonRotateType = BalloonRotateType::Fixed;
    _rotateAngle = BarSpinSpeed;
    PoseBody(BarBodyScale, FixedModelPos);
}

/// Begins a phase of the board spin: a rest, or a turn the other way than the last.
void Balloon::ParseRotateParam() {
    using enum BalloonRotateType;
    const TConstant& constants = Config().cfgTConstant;
    const int roll = Random::Range(0, 100);
    // The configured times are in milliseconds.
    _interval = static_cast<float>(DrawBetween(constants.BalloonSelfRotaTime)) / 1000;
    _rotateAngle = static_cast<float>(DrawBetween(constants.BalloonSelfRotaSpeed));
    // Rolls run from 0 to 99 and the rate itself still turns: a rate of 70 gives 71 turns in 100.
    // A rest forgets the direction, so the next turn draws one at random, while turns without a
    // rest between them alternate.
    if (roll > constants.BalloonSelfRotaRate) {
        _balloonRotateType = None;
    } else if (_balloonRotateType == None) {
        _balloonRotateType = Random::Range(0, 2) == 0 ? Left : Right;
    } else {
        _balloonRotateType = _balloonRotateType == Left ? Right : Left;
    }
}

void Balloon::DoSelfRotate() {
    if (_balloonRotateType != BalloonRotateType::Fixed) {
        if (IsIceBalloon() || IsVineBalloon()) return;
        // A reset leaves the interval at 0, so the first frame lands here. The frame that draws a
        // new phase does not turn the body.
        if (_interval <= 0.001f) return ParseRotateParam();
        _interval -= Time::Delta();
        if (_balloonRotateType == BalloonRotateType::None) return;
    }
    // The bodies are modelled with z up.
    const Vec3 axis{0, 0, _balloonRotateType == BalloonRotateType::Right ? -1 : 1};
    // The angle is scaled by the frame's time: 30 degrees a second over 0.02 seconds is 0.6
    // degrees.
    if (const Ref<Node> body = SpinningObject()) body->Rotate(axis, _rotateAngle * Time::Delta());
}

}  // namespace HotFix
