/*
 * Sorts pointer input on the board into taps and turns. A press remembers its point and outlines a
 * balloon, a drag past kTapSlack marks the gesture as a turn, and a release without that mark
 * picks a balloon afresh and passes it to the bar. _isRotate carries the verdict from drag to
 * release, and _balloon only tracks which outline to remove.
 */
#include "game/screens/level/BalloonGameEvent.h"

#include "engine/App.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Physics.h"
#include "engine/ui/PointerEvents.h"
#include "game/contracts/GuideId.h"
#include "game/player/Utils.h"
#include "game/screens/level/AutoHint.h"
#include "game/screens/level/LevelBar.h"
#include "game/screens/level/LevelGuides.h"
#include "game/screens/level/LevelScene.h"
#include "shell/visual/Balloon3D.h"

namespace HotFix {
namespace {

constexpr float kReach = 1000;
constexpr int kBalloonLayerMask = 1 << 0;
constexpr float kTapSlack = 20;  // pixels

// Denser screens report more pixels for the same finger travel, so each pixel turns the board
// less: 321 dpi gives 0.4, 400 gives 0.25, 500 gives 0.2.
float RotationSpeedFor(float dpi) {
    return dpi <= 321 ? 0.4f : dpi <= 481 ? 0.25f : 0.2f;
}

Ref<Balloon> BalloonOf(const RaycastHit& hit) {
    const auto view = hit.node->GetComponent<Shell::Balloon3D>();
    return view ? view->TargetAs<Balloon>() : nullptr;
}

}  // namespace

void BalloonGameEvent::BindWindow(const Ref<Camera>& camera) {
    _camera3D = camera;
    _isEnable = true;
    _rotationSpeed = RotationSpeedFor(Screen::Dpi());

    const auto events = _3DGameEvent->GetOrAddComponent<PointerEvents>();
    events->Add(PointerTrigger::Down, {this, &BalloonGameEvent::OnPointerDown});
    events->Add(PointerTrigger::Drag, {this, &BalloonGameEvent::OnPointerDrag});
    events->Add(PointerTrigger::Up, {this, &BalloonGameEvent::OnPointerUp});
}

void BalloonGameEvent::SetOutline(const Ref<Balloon>& balloon, bool status) {
    // Only lighting is refused in the bar; an outline can still be taken off there.
    if (!balloon || balloon->IsDelete() || (status && balloon->Status == BalloonStatus::Slot)) return;
    balloon->SetOutline(status);
}

Ref<Balloon> BalloonGameEvent::PickBalloon(Vec2 screenPoint) const {
    if (!_camera3D) return nullptr;
    for (const auto& hit : Physics::RaycastAll(_camera3D->ScreenPointToRay(screenPoint), kReach, kBalloonLayerMask)) {
        // Moving balloons are looked through, so one resting behind them can be tapped. The press
        // tests just the first hit, so it may outline another.
        if (const Ref<Balloon> balloon = BalloonOf(hit); balloon && !balloon->IsMoving) return balloon;
    }
    return nullptr;
}

void BalloonGameEvent::OnPointerDown(const PointerEvent& event) {
    if (!_isEnable) return;
    _touchPoint = event.position;
    _isRotate = false;
    SetOutline(_balloon, false);
    const auto hit = Physics::Raycast(_camera3D->ScreenPointToRay(event.position), kReach, kBalloonLayerMask);
    _balloon = hit ? BalloonOf(*hit) : nullptr;
    SetOutline(_balloon, true);
}

void BalloonGameEvent::OnPointerDrag(const PointerEvent& event) {
    // While the tap guide is due a drag is ignored whole, and _isRotate stays false, so the
    // release still counts as a tap.
    if (!_isEnable || !event.IsMoving() || Window().Guides().IsDue(GuideId::Tap)) return;
    Window().Guides().FinishGuide(GuideId::Swipe);
    // Measured from the press point, not from the last event: 15 pixels away is still a tap, 25 is
    // a turn.
    _isRotate = glm::distance(_touchPoint, event.position) > kTapSlack;
    if (Window().CanRotate) {
        // Vertical travel feeds the first angle, horizontal the second, negated: a delta of (10,
        // 0) at 0.25 gives 0 and -2.5.
        Window().Scene().RotateModelByDamp(event.delta.y * _rotationSpeed, -event.delta.x * _rotationSpeed);
    }
    // The outline goes at the first movement, even within the slack; a tap is unhurt, since the
    // release does not use _balloon.
    SetOutline(std::exchange(_balloon, nullptr), false);
}

void BalloonGameEvent::OnPointerUp(const PointerEvent& event) {
    if (!_isEnable || _isRotate) return;
    SetOutline(_balloon, false);
    const Ref<Balloon> balloon = PickBalloon(event.position);
    if (!balloon) return;
    Window().Bar().OnClickBalloon(balloon, true);
    Utils::Vibrate(Haptic::Selection);
    SetOutline(balloon, false);
    Window().Guides().FinishGuide(GuideId::Swipe);
    // Reached only when a balloon was tapped, so turning the board or touching empty space leaves
    // the idle count running.
    Window().Hint().ResetAutoHintTimer();
}

}  // namespace HotFix
