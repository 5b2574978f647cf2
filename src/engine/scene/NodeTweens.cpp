/*
 * Turns the node's getters and setters into tweens. A channel pairs the two for one property, and
 * the public methods choose a channel and hand it to a helper, which wraps it in closures for
 * Tween::Property. Whole and OneAxis tween the value itself, while Shaped runs a progress from 0
 * to 1 and computes the value from the start it recorded; Turn, Jump and Punch are built on
 * Shaped.
 */
#include "engine/scene/Node.h"

namespace Engine {
namespace {

/// A vector property of a node, as its getter and setter.
template <class V>
struct Channel {
    V (Node::*get)() const;
    void (Node::*set)(V);
};

constexpr Channel<Vec3> kWorld{&Node::Position, &Node::SetPosition};
constexpr Channel<Vec3> kLocal{&Node::LocalPosition, &Node::SetLocalPosition};
// SetLocalScale is overloaded, and the channel's type selects the Vec3 version.
constexpr Channel<Vec3> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Channel<Vec3> kAngles{&Node::LocalEulerAngles, &Node::SetLocalEulerAngles};
constexpr Channel<Vec2> kAnchored{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Channel<Vec2> kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};

// Tweens carry a Vec4, so shorter vectors are padded with zeros, and the setter cuts them back to
// their own length.
Vec4 Widen(Vec2 value) {
    return {value, 0, 0};
}

Vec4 Widen(Vec3 value) {
    return {value, 0};
}

template <class V>
Tween Whole(Ref<Node> node, Channel<V> channel, V to, Seconds duration) {
    return Tween::Property(
        node, [=] { return Widen((*node.*channel.get)()); }, [=](Vec4 value) { (*node.*channel.set)(V(value)); },
        Widen(to), duration);
}

// The other axes are read afresh at each step, so tweens of x and y can run on one node together.
// Whole would overwrite them.
template <class V>
Tween OneAxis(Ref<Node> node, Channel<V> channel, int axis, float to, Seconds duration) {
    const auto set = [=](Vec4 value) {
        V whole = (*node.*channel.get)();
        whole[axis] = value.x;
        (*node.*channel.set)(whole);
    };
    return Tween::Property(node, [=] { return Vec4((*node.*channel.get)()[axis]); }, set, Vec4(to), duration);
}

/// Sets the channel to `shape(start, progress)`, where start is its value when the tween begins.
template <class V, class Shape>
Tween Shaped(Ref<Node> node, Channel<V> channel, Seconds duration, Shape shape) {
    // Shared because two closures need it: `begin` writes the start and the setter reads it.
    // Captured by value, each would have a copy of its own.
    const auto start = std::make_shared<V>();
    const auto begin = [=] {
        *start = (*node.*channel.get)();
        return Vec4(0);
    };
    return Tween::Property(node, begin, [=](Vec4 t) { (*node.*channel.set)(shape(*start, t.x)); }, Vec4(1), duration);
}

// Slerp between quaternions takes the shorter arc, so from no rotation a target of 270 degrees
// about one axis is reached by turning 90 the other way.
Tween Turn(Ref<Node> node, Channel<Quat> channel, Vec3 degrees, Seconds duration) {
    return Shaped(node, channel, duration,
                  [end = Euler(degrees)](Quat start, float t) { return glm::slerp(start, end, t); });
}

// Adds a parabola per jump to a straight path. With 2 jumps, t = 0.25 gives hop = 0.5 and a height
// of 4 * power * 0.25 = power, the top of the first arc. A count below 1 is taken as 1.
Tween Jump(Ref<Node> node, Channel<Vec3> channel, Vec3 end, float power, int jumps, Seconds duration) {
    const auto shape = [=](Vec3 start, float t) {
        const float hop = Repeat(t * static_cast<float>(std::max(jumps, 1)), 1);
        // The last step returns `end` itself, since adding the difference to the start can miss it
        // by a rounding error.
        return t == 1 ? end : start + (end - start) * t + Vec3(0, 4 * power * hop * (1 - hop), 0);
    };
    // The shape has its own course in time, so progress has to run evenly.
    return Shaped(node, channel, duration, shape).SetEase(Ease::Linear);
}

Tween Punch(Ref<Node> node, Channel<Vec3> channel, Vec3 punch, Seconds duration, int vibrato, float elasticity) {
    // A vibrato of 10 over one second gives 10 - 1 = 9 half swings. The lower bound leaves at
    // least one half swing for a very short tween.
    const float halfSwings = std::max(2.0f, std::floor(static_cast<float>(vibrato) * duration.value)) - 1;
    const auto shape = [=](Vec3 start, float t) {
        // Full strength up to t = 0.5, then a straight fade to 0 at t = 1, which brings the value
        // back to its start.
        const float swing = std::sin(t * halfSwings * kPi) * std::min(1.0f, (1 - t) * 2);
        // Elasticity scales only the swing against `punch`; at 0 the value never goes behind its
        // start.
        return start + punch * (swing < 0 ? swing * elasticity : swing);
    };
    return Shaped(node, channel, duration, shape).SetEase(Ease::Linear);
}

}  // namespace

Tween Node::MoveTo(Vec3 world, Seconds duration) {
    return Whole(this, kWorld, world, duration);
}

Tween Node::MoveXTo(float x, Seconds duration) {
    return OneAxis(this, kWorld, 0, x, duration);
}

Tween Node::MoveYTo(float y, Seconds duration) {
    return OneAxis(this, kWorld, 1, y, duration);
}

Tween Node::LocalMoveTo(Vec3 local, Seconds duration) {
    return Whole(this, kLocal, local, duration);
}

Tween Node::LocalMoveXTo(float x, Seconds duration) {
    return OneAxis(this, kLocal, 0, x, duration);
}

Tween Node::LocalMoveYTo(float y, Seconds duration) {
    return OneAxis(this, kLocal, 1, y, duration);
}

Tween Node::AnchorMoveTo(Vec2 anchored, Seconds duration) {
    return Whole(this, kAnchored, anchored, duration);
}

Tween Node::AnchorMoveXTo(float x, Seconds duration) {
    return OneAxis(this, kAnchored, 0, x, duration);
}

Tween Node::AnchorMoveYTo(float y, Seconds duration) {
    return OneAxis(this, kAnchored, 1, y, duration);
}

Tween Node::SizeDeltaTo(Vec2 size, Seconds duration) {
    return Whole(this, kSizeDelta, size, duration);
}

Tween Node::ScaleTo(Vec3 scale, Seconds duration) {
    return Whole(this, kScale, scale, duration);
}

// The setter converts from world to local at each step, so the target holds in the world even if
// the parent turns meanwhile.
Tween Node::RotateTo(Vec3 worldDegrees, Seconds duration) {
    return Turn(this, {&Node::Rotation, &Node::SetRotation}, worldDegrees, duration);
}

Tween Node::LocalRotateTo(Vec3 degrees, Seconds duration) {
    return Turn(this, {&Node::LocalRotation, &Node::SetLocalRotation}, degrees, duration);
}

// Works on the angles as plain numbers, not on quaternions, because slerp could not tell 720
// degrees from none.
Tween Node::LocalRotateBy(Vec3 degrees, Seconds duration) {
    return Whole(this, kAngles, degrees, duration).SetRelative();
}

Tween Node::JumpTo(Vec3 world, float power, int jumps, Seconds duration) {
    return Jump(this, kWorld, world, power, jumps, duration);
}

Tween Node::LocalJumpTo(Vec3 local, float power, int jumps, Seconds duration) {
    return Jump(this, kLocal, local, power, jumps, duration);
}

Tween Node::PunchScale(Vec3 punch, Seconds duration, int vibrato, float elasticity) {
    return Punch(this, kScale, punch, duration, vibrato, elasticity);
}

// The swing is added to the local position, so the node still follows a parent that moves during
// it.
Tween Node::PunchPosition(Vec3 punch, Seconds duration, int vibrato, float elasticity) {
    return Punch(this, kLocal, punch, duration, vibrato, elasticity);
}

Tween Node::PunchRotation(Vec3 punch, Seconds duration, int vibrato, float elasticity) {
    return Punch(this, kAngles, punch, duration, vibrato, elasticity);
}

}  // namespace Engine
