/*
 * Places the bar in the 3D scene, answers where a balloon stands in it, and animates its slots.
 * Place must run first, because it fills the slot list that the position lookup and the effects
 * read. Battle events carry a slot index and start the dip, glow and shadow of that slot. The
 * warning and the show and hide calls share the slot sprites' colour, so each of them stops the
 * others' tweens before it sets its own.
 */
#include "game/screens/level/SlotRow.h"

#include "core/resources/SpriteAtlasMgr.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/level/BattleEvent.h"
#include "game/screens/level/LevelScene.h"
#include "shell/motion/BalloonMoveParam.h"

namespace HotFix {
namespace {

constexpr Vec3 kBalloonHeight{0, 0.6f, 0};
constexpr Vec3 kOffset{0, 0.1f, 0};
constexpr float kSlotPitch = 1.4f;
constexpr auto kSlotSprite = "play_img_collection1", kWarningSprite = "play_img_collection1.1";
const Color kWarningColor = Color(234, 73, 70, 255) / 255.f;
const Color kWarningDefaultColor = Color(162, 162, 162, 255) / 255.f;

}  // namespace

void SlotRow::RegisterUIEvent() {
    const auto listen = [this](const char* name, EventListener listener) {
        Listen(UIEvent::Dispatcher(), UIEvent::ContactEventName<BattleEvent>(name), std::move(listener));
    };
    // The bool bound here is the handler's first argument, so two handlers serve four events.
    listen(BattleEvent::ShowBalloonToSlotBackGroundEffect, {this, &SlotRow::ShowSlotBackGroundAnimation, false});
    listen(BattleEvent::ShowSortSlotBackGroundEffect, {this, &SlotRow::ShowSlotBackGroundAnimation, true});
    listen(BattleEvent::SlotShadowActiveShow, {this, &SlotRow::SetSlotShadowActive, true});
    listen(BattleEvent::SlotShadowActiveHide, {this, &SlotRow::SetSlotShadowActive, false});
}

void SlotRow::Place(const Ref<Node>& slot3D) {
    // The distance comes from the vertical field of view. So that the bar keeps its size on a tall screen, the width
    // that it is worked out from grows with the screen's height.
    const float width = _uiSlotPositions->Size().x * Canvas::Size().y / Canvas::kDesignSize.y;
    const LevelScene& scene = Window().Scene();
    const float halfFov = glm::radians(scene.Camera3D()->fieldOfView) / 2;
    _slot3D = slot3D;
    // The distance is in proportion to the width: a canvas 1.2 times the design height puts the
    // bar 1.2 times as far away.
    _slot3D->SetPosition(scene.PointBehind(_uiSlotPositions, width / Canvas::kUnitsPerWorldUnit / std::tan(halfFov)));
    _tray = _slot3D->Require("Tray");
    for (int i = 0; i < UIBalloonGameControl::SlotCount; ++i) {
        const Ref<Node> slot = _slot3D->Child(i);
        // The positions are stored, not looked up later, so they are read only after the bar has
        // moved. The first children of the bar must be the slots in order, each with its glow as
        // child 0 and its shadow as child 1.
        _slots.push_back({slot->GetComponent<SpriteRenderer>(), slot->Child(0)->GetComponent<SpriteRenderer>(),
                          slot->Child(1), slot->Position() + kBalloonHeight});
    }
}

Vec3 SlotRow::GetToPosition(int index) const {
    if (index < 0) return Vec3(0);
    const int beyond = index - (UIBalloonGameControl::SlotCount - 1);
    if (beyond <= 0) return _slots.at(index).Position + kOffset;
    return _slots.back().Position + Vec3(static_cast<float>(beyond) * kSlotPitch, 0, 1) + kOffset;
}

void SlotRow::ShowSlotBackGround() {
    StopSlotWarning();
    _tray->SetActive(true);
    for (const Slot& slot : _slots) {
        slot.Shadow->SetActive(false);
        // A fade left over from HideSlotBackGround would otherwise go on and turn the slot
        // transparent again.
        Tween::KillAll(slot.Sprite);
        slot.Sprite->SetColor(kWhite);
    }
}

void SlotRow::HideSlotBackGround() {
    StopSlotWarning();
    _tray->SetActive(false);
    for (const Slot& slot : _slots) {
        slot.Shadow->SetActive(false);
        slot.Sprite->ColorTo({1, 1, 1, 0}, 10ms);
    }
}

// Gives null for an index outside the real slots, such as the places beyond the last one that
// GetToPosition allows, so those balloons cause no slot effect.
const SlotRow::Slot* SlotRow::SlotOf(const BaseEvent& event) const {
    const int index = event.As<int>();
    return index >= 0 && index < std::ssize(_slots) ? &_slots[index] : nullptr;
}

void SlotRow::ShowSlotBackGroundAnimation(bool isSortSlot, const BaseEvent& event) {
    const Slot* slot = SlotOf(event);
    if (!slot) return;
    const auto tuning = Shell::BalloonMoveParam::Instance();

    const Ref<Node> node = slot->Sprite->GetNode();
    // A second balloon may land during the dip. The old dip is dropped, and the new one starts
    // from the present height and still ends at 0, so the slot does not drift.
    node->KillTweens();
    Sequence()
        .Append(node->LocalMoveYTo(tuning->SlotBackGroundYDist, tuning->SlotBackGroundYDownTime)
                    .SetEase(tuning->SlotBackGrondYDownAnimationCurve))
        .Append(node->LocalMoveYTo(0, tuning->SlotBackGroundYUpTime).SetEase(tuning->SlotBackGrondYUpAnimationCurve))
        .SetTarget(node);

    // The tuning holds the alpha in percent: 60 becomes 0.6 below.
    const float percent = isSortSlot ? tuning->SortSlotBalloonBgShowAlpha : tuning->BalloonJumpToSlotBgShowAlpha;
    const float showTime = isSortSlot ? tuning->SortSlotBalloonBgShowTime : tuning->BalloonJumpToSlotBgShowTime;
    const float hideTime = isSortSlot ? tuning->SortSlotBalloonBgHideTime : tuning->BalloonJumpToSlotBgHideTime;
    Tween::KillAll(slot->Glow);
    Sequence()
        .Append(slot->Glow->FadeTo(percent / 100, showTime))
        .Append(slot->Glow->FadeTo(0, hideTime))
        .SetTarget(slot->Glow);
}

void SlotRow::SetSlotShadowActive(bool active, const BaseEvent& event) {
    if (const Slot* slot = SlotOf(event)) slot->Shadow->SetActive(active);
}

void SlotRow::CheckSlotWarning() {
    // A decided play shows no warning, however full the bar is.
    Control().IsDecided() || Control().GetLastSlot() > 1 ? StopSlotWarning() : ShowSlotWarning();
}

void SlotRow::ShowSlotWarning() {
    // Repeated checks while the warning is on must not restart the pulse, which takes one second
    // each way.
    if (std::exchange(_isWarning, true)) return;
    DressLastSlot(kWarningSprite, kWarningDefaultColor)->ColorTo(kWarningColor, 1s).SetLoops(kForever, LoopType::Yoyo);
}

void SlotRow::StopSlotWarning() {
    // Does nothing when no warning is on, so callers need not check first.
    if (std::exchange(_isWarning, false)) DressLastSlot(kSlotSprite, kWhite);
}

Ref<SpriteRenderer> SlotRow::DressLastSlot(const char* spriteName, Color color) const {
    const Ref<SpriteRenderer>& last = _slots.back().Sprite;
    // The warning pulse loops forever, so it must be killed before the colour is set, or it would
    // overwrite it.
    Tween::KillAll(last);
    last->sprite = SpriteAtlasMgr::Instance().LoadSpriteSync(spriteName);
    last->SetColor(color);
    return last;
}

}  // namespace HotFix
