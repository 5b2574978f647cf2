// Tweens start by themselves on the frame after they are made, read their start value when their delay is over, and
// keep running on hidden nodes. The default ease is out-quad.
//
//     co_await node->ScaleTo(1.2f, 300ms).SetEase(Ease::OutBack);
//     Sequence().Append(node->LocalMoveYTo(80, 200ms)).AppendInterval(1s).Append(node->FadeTo(0, 200ms));
//
// Awaiting a tween goes on when it completes or is killed. A tween whose object is destroyed is dropped without any
// callback, and a coroutine awaiting it is freed.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/async/Task.h"
#include "engine/base/Time.h"

namespace Engine {

class Node;
namespace Detail {
struct TweenState;
}

enum class LoopType { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a running tween. The default handle is no tween, and every call on it does nothing.
class Tween {
public:
    Tween() = default;

    /// Hands `apply` each value from `from` to `to`. An integer tween ends exactly on its target.
    static Tween Value(float from, float to, Seconds duration, Action<float> apply);
    static Tween IntValue(int from, int to, Seconds duration, Action<int> apply);
    /// Moves a property of up to four numbers from whatever it is at the start to `to`.
    static Tween Property(Ref<Object> target, Delegate<Vec4()> get, Action<Vec4> set, Vec4 to, Seconds duration);
    static Tween DelayedCall(Seconds delay, Action<> action);

    /// Kills the tweens of this target; with `complete` they jump to their end first. A node and each of its components
    /// are separate targets.
    static void KillAll(const Ref<Object>& target, bool complete = false);
    /// Kills the tweens of the node, of everything below it and of all their components.
    static void KillSubtree(const Ref<Node>& root);
    static bool IsTweening(const Ref<Object>& target);

    Tween SetEase(Curve curve) const;
    Tween SetDelay(Seconds delay) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// The end value of a property counts from its start value.
    Tween SetRelative(bool relative = true) const;
    /// What KillAll finds this tween by. It also ends with that object.
    Tween SetTarget(Ref<Object> target) const;
    /// The tween ends with this object, without being found by it.
    Tween SetLink(Ref<Object> object) const;

    Tween OnStart(Action<> action) const;
    Tween OnUpdate(Action<> action) const;
    Tween OnStepComplete(Action<> action) const;
    Tween OnComplete(Action<> action) const;
    /// Runs when the tween is killed, and also after it has completed.
    Tween OnKill(Action<> action) const;

    void Pause() const;
    void Play() const;
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    /// Neither completed nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return IsActive(); }
    /// The length with all loops and without the delay.
    float Duration() const;
    float Elapsed() const;

    Task<> Ended() const;
    Task<> operator co_await() const { return Ended(); }

protected:
    explicit Tween(Detail::TweenState* state);

    Detail::Counted<Detail::TweenState> _state;

private:
    friend class Sequence;
};

/// Tweens on one timeline. A tween put into a sequence is run by it alone, so KillAll no longer finds it.
class Sequence : public Tween {
public:
    Sequence();

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    Sequence AppendInterval(Seconds time) const;
    Sequence AppendCallback(Action<> action) const;
    /// Together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(Seconds time, const Tween& tween) const;
    Sequence InsertCallback(Seconds time, Action<> action) const;
};

}  // namespace Engine
