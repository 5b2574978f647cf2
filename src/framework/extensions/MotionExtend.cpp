/*
 * Flattens curves onto the depth of their end point, and runs and stops panel motions. The curve
 * methods put the end's z into their points and leave the rest to MotionExtensions.
 * PlayFadeMoveIn() starts a fade and a move side by side, both lasting half a second.
 */
#include "framework/extensions/MotionExtend.h"

#include "core/util/MotionExtensions.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace VFramework::HotFix {
namespace {

Vec3 AtDepthOf(Vec3 end, Vec3 point) {
    return {point.x, point.y, end.z};
}

}  // namespace

Vec3 MotionExtend::GetPoint(float t, Vec3 sPos, Vec3 p1, Vec3 ePos) {
    // The curve is worked out in full and only its z is replaced afterwards, so x and y are
    // unaffected.
    return AtDepthOf(ePos, MotionExtensions::GetPoint(t, sPos, p1, ePos));
}

Vec3 MotionExtend::GetPoint(float t, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos) {
    return AtDepthOf(ePos, MotionExtensions::GetPoint(t, sPos, p1, p2, ePos));
}

Tween MotionExtend::DoBezier2D(const Ref<Node>& self, Vec3 p1, Vec3 p2, Vec3 p3, Seconds duration) {
    return MotionExtensions::DoBezier(self, AtDepthOf(p3, p1), AtDepthOf(p3, p2), p3, duration);
}

Tween MotionExtend::DoBezier2D(const Ref<Node>& self, Seconds duration, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos) {
    return MotionExtensions::DoBezier(self, duration, AtDepthOf(ePos, sPos), AtDepthOf(ePos, p1), AtDepthOf(ePos, p2),
                                      ePos);
}

Tween MotionExtend::DoLocalBezier2D(const Ref<Node>& self, Seconds duration, Vec3 sPos, Vec3 p1, Vec3 p2, Vec3 ePos) {
    return MotionExtensions::DoLocalBezier(self, duration, AtDepthOf(ePos, sPos), AtDepthOf(ePos, p1),
                                           AtDepthOf(ePos, p2), ePos);
}

void MotionExtend::PlayFadeMoveIn(const Ref<Node>& self) {
    constexpr Seconds kDuration = 500ms;
    constexpr float kDrop = 150;

    // Must be read before the next line, which adds a group when there is none. Only a group added
    // here is destroyed after the fade.
    const bool hadGroup = static_cast<bool>(self->GetComponent<CanvasGroup>());
    const Ref<CanvasGroup> group = self->GetOrAddComponent<CanvasGroup>();
    group->alpha = 0;
    group->FadeTo(1, kDuration).OnComplete([=] {
        if (!hadGroup) Destroy(group);
    });

    // The resting place is noted before the shift: a panel at y 40 jumps to 190 and moves back
    // down to 40.
    const Vec3 place = self->LocalPosition();
    self->SetLocalPosition(place + Vec3(0, kDrop, 0));
    self->LocalMoveTo(place, kDuration);
}

void MotionUtils::StopAllMotions(const Ref<Node>& node) {
    if (!node) return;
    node->KillTweens();
    // Walks a copy, so the loop holds even if the list of children changes meanwhile.
    for (const Ref<Node>& child : std::vector(node->Children())) {
        // These tweens are registered on the graphic, not on its node, and need a call of their
        // own.
        if (const auto graphic = child->GetComponent<Graphic>()) Tween::KillAll(graphic);
        StopAllMotions(child);
    }
}

}  // namespace VFramework::HotFix
