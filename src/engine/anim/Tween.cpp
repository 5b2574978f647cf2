/*
 * Runs values, calls and sequences over time. Each Tween is a handle on a counted state, which one
 * Player steps in every Motion phase: Seek carries it to a time through every loop end, and End
 * lets go of its callbacks and objects. A Sequence is a tween whose Show seeks the tweens placed
 * in it, and those leave the Player's list. Callbacks may kill or start tweens at almost any
 * point, so the loops copy what they work on and check again afterwards.
 */
#include "engine/anim/Tween.h"

#include "engine/Loop.h"
#include "engine/base/Log.h"
#include "engine/base/Single.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace Detail {

struct TweenState : CountedBase {
    /// Reads the start values.
    virtual void Begin() {}
    /// Sets everything as it is `time` seconds into one loop.
    virtual void Show(float time) = 0;
    /// Readies the next loop.
    virtual void Rewind() {}
    /// Lets go of whatever the tween holds.
    virtual void Drop() = 0;
    // A reference that was never set has nothing to Get and does not count; one whose object is
    // gone does.
    virtual bool IsOrphaned() const { return (target.Get() && !target) || (link.Get() && !link); }

    bool Seek(float time);
    void End(bool silently);
    // Leaves out the delay: three loops of 2 s are 6.
    float Length() const { return loops == kForever ? std::numeric_limits<float>::max() : duration * loops; }

    float duration = 0, delay = 0, elapsed = 0;
    int loops = 1, loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    Curve curve;
    Ref<Object> target, link;
    int64_t bornInFrame = Time::FrameCount();
    bool relative = false, begun = false, paused = false, ended = false, nested = false;
    Action<> onStart, onUpdate, onStep, onComplete, onKill;
    std::optional<Signal<>> endSignal;
};

namespace {
// Forgives the rounding of summed frame times; the same as for waits, so that both end in the same frame.
constexpr float kTolerance = 1e-4f;
}  // namespace

/// Goes to `time` seconds after the delay, passing through the end of every loop on the way. True when it is over.
bool TweenState::Seek(float time) {
    // The start values are read on the first step after the delay, not when the tween is made, and
    // onStart may still change them.
    if (!std::exchange(begun, true)) {
        onStart();
        Begin();
    }
    const auto backwards = [&] { return loopType == LoopType::Yoyo && loopsDone % 2 == 1; };
    // With a duration of 1, three loops and a time of 2.5, this shows the ends at 1 and 2, and the
    // rest of the method shows 0.5 of the third loop. A callback that ends the tween stops it.
    while (!ended && loopsDone != loops && time + kTolerance >= duration * static_cast<float>(loopsDone + 1)) {
        Show(backwards() ? 0 : duration);
        // The last end returns before the common onUpdate below, so it is reported here.
        if (++loopsDone == loops) onUpdate();
        onStep();
        if (loopsDone != loops && loopType == LoopType::Restart) Rewind();
        // Endless loops of no length would never leave this loop, so they get one round per call.
        if (loops == kForever && duration <= 0) break;
    }
    if (ended) return false;
    if (loopsDone == loops) return true;
    // The tolerance can count a loop as done slightly early, which would make this negative.
    const float inLoop = std::max(0.0f, time - duration * static_cast<float>(loopsDone));
    Show(backwards() ? duration - inLoop : inLoop);
    onUpdate();
    return false;
}

void TweenState::End(bool silently) {
    // Makes ending happen once, even when a callback kills the tween again.
    if (std::exchange(ended, true)) return;
    // The callbacks may drop the last handle, and the state must outlive this call.
    const Counted<TweenState> held = this;
    // Callbacks often hold the very object that holds this tween, so they all go now.
    const auto completed = std::move(onComplete), killed = std::move(onKill);
    const auto signal = std::exchange(endSignal, std::nullopt);
    onStart = onUpdate = onStep = nullptr;
    target = link = nullptr;
    if (!silently) {
        // A tween killed before its last loop ended gets onKill without onComplete.
        if (loopsDone == loops) Guarded(completed);
        Guarded(killed);
    }
    Drop();
    if (!silently && signal) signal->Set();
}

}  // namespace Detail

namespace {

using Detail::Counted;
using Detail::kTolerance;
using Detail::TweenState;

struct PropertyTween : TweenState {
    void Begin() override {
        if (get) from = get();
        // Turns a distance into a place: from 10 with 5 becomes 15. It happens once, since later
        // loops do not call Begin again.
        if (relative) to += from;
    }
    void Show(float time) override {
        const float progress = curve.Evaluate(duration > 0 ? time / duration : 1);
        set(progress == 1 ? to : from + (to - from) * progress);
    }
    void Drop() override {
        get = nullptr;
        set = nullptr;
    }

    Delegate<Vec4()> get;
    Action<Vec4> set;
    Vec4 from, to;
};

struct Timeline : TweenState {
    struct Entry {
        float start;
        Counted<TweenState> tween;
        bool over = false;
    };

    void Show(float time) override {
        // The sequence's ease bends the time that all its tweens see. The end itself is passed on
        // exactly, so that every tween gets there.
        if (duration > 0 && time < duration) time = curve.Evaluate(time / duration) * duration;
        // Time runs backwards in the odd rounds of a Yoyo, or where the ease swings back.
        if (time < std::exchange(shown, time)) return ShowBackwards(time);
        for (size_t i = 0; i < entries.size(); ++i) {  // A callback may kill the sequence, which empties the list.
            const Entry entry = entries[i];
            if (entry.over || time + kTolerance < entry.start || entry.tween->IsOrphaned()) continue;
            // When a callback has ended the sequence, the list is already empty and must not be
            // indexed.
            if (!entry.tween->Seek(time - entry.start) || ended) continue;
            entries[i].over = true;
            // Called directly, because a finished tween is not ended: the next loop of the
            // sequence plays it again.
            entry.tween->onComplete();
        }
    }
    void ShowBackwards(float time) {
        // From the last to the first, so that where several tweens move one thing, the earliest
        // has the final word.
        for (size_t i = entries.size(); i-- > 0 && !ended;) {
            const Entry entry = entries[i];
            TweenState& tween = *entry.tween;
            // Tweens that have not begun have nothing to undo, and those that were over by this
            // time keep their end. At time 0 everything that has begun goes back.
            if (!tween.begun || tween.IsOrphaned() || (time > 0 && time >= entry.start + tween.Length())) continue;
            entries[i].over = false;
            tween.loopsDone = 0;
            if (tween.duration > 0) tween.Show(std::clamp(time - entry.start, 0.0f, tween.duration));
        }
    }
    // Puts everything back to its start before the next round, and sets the time shown to 0 so
    // that the round counts as going forwards.
    void Rewind() override { ShowBackwards(shown = 0); }
    void Drop() override {
        // The list is emptied first, and the tweens end without their kill callbacks.
        for (const Entry& entry : std::exchange(entries, {})) entry.tween->End(true);
    }
    /// A sequence goes on while anything it moves is left.
    bool IsOrphaned() const override {
        const auto orphaned = [](const Entry& entry) { return entry.tween->IsOrphaned(); };
        const auto moving = [&](const Entry& entry) { return entry.tween->target.Get() && !orphaned(entry); };
        // Tweens without a target, such as callbacks, neither orphan a sequence nor keep it going
        // once something else in it is orphaned.
        return TweenState::IsOrphaned() ||
               (std::ranges::any_of(entries, orphaned) && std::ranges::none_of(entries, moving));
    }

    std::vector<Entry> entries;
    float lastAppendedAt = 0, shown = 0;
};

class Player {
public:
    Player() {
        Loop::Add(Phase::Motion, {this, &Player::Advance});
        Loop::Add(Phase::Shutdown, {this, &Player::DropAll});
    }

    template <class Predicate>
    void Kill(Predicate matches, bool complete);

    std::vector<Counted<TweenState>> running;

private:
    void Advance() {
        for (size_t i = 0; i < running.size(); ++i) {  // Callbacks add tweens.
            const Counted<TweenState> tween = running[i];
            if (tween->ended || tween->nested) continue;
            if (tween->IsOrphaned()) tween->End(true);
            // Skips the frame in which the tween was made, so its time begins with the next
            // frame's delta.
            if (!tween->ended && !tween->paused && tween->bornInFrame != Time::FrameCount()) Step(*tween);
        }
        // Removal waits until here, because the loop above goes by index. Tweens that were put
        // into a sequence leave the list now.
        std::erase_if(running, [](const auto& tween) { return tween->ended || tween->nested; });
    }
    static void Step(TweenState& tween) {
        tween.elapsed += Time::Delta();
        try {
            // The elapsed time includes the delay, and Seek gets what is beyond it: 0.6 with a
            // delay of 0.5 is 0.1.
            if (tween.elapsed + kTolerance >= tween.delay && tween.Seek(tween.elapsed - tween.delay)) tween.End(false);
        } catch (...) {
            Log::Exception(std::current_exception());
            // A tween whose callback throws is logged and ended, so that the others still get
            // their step.
            tween.End(true);
        }
    }
    void DropAll() {
        for (const auto& tween : std::exchange(running, {})) tween->End(true);
    }
};

void KillState(TweenState& tween, bool complete) {
    // Seeking to the full length finishes every loop, and this is what lets End call onComplete.
    // An endless tween has no such place, and an orphaned one has nothing left to set.
    if (complete && !tween.ended && tween.loops != kForever && !tween.IsOrphaned()) tween.Seek(tween.Length());
    tween.End(false);
}

template <class Predicate>
void Player::Kill(Predicate matches, bool complete) {
    // Tweens that kill callbacks start are not part of the request.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
        const TweenState& tween = *running[i];
        // Tweens without a target are never matched, and those in a sequence are left to it.
        if (tween.target.Get() && !tween.nested && matches(tween.target)) KillState(*running[i], complete);
    }
}

Timeline& TimelineOf(const Counted<TweenState>& state) {
    // Valid for the state of a Sequence alone, whose constructor makes a Timeline.
    return static_cast<Timeline&>(*state);
}

}  // namespace

Tween::Tween(TweenState* state) : _state(state) {
    Single<Player>().running.push_back(_state);
}

Tween Tween::Property(Ref<Object> target, Delegate<Vec4()> get, Action<Vec4> set, Vec4 to, Seconds duration) {
    auto* state = new PropertyTween;
    state->target = std::move(target);
    state->get = std::move(get);
    state->set = std::move(set);
    state->to = to;
    state->duration = std::max(0.0f, duration.value);
    return Tween(state);
}

Tween Tween::Value(float from, float to, Seconds duration, Action<float> apply) {
    // Has no target, so KillAll and KillSubtree pass it by unless SetTarget gives it one.
    return Property(
        nullptr, [from] { return Vec4(from); }, [apply](Vec4 value) { apply(value.x); }, Vec4(to), duration);
}

Tween Tween::IntValue(int from, int to, Seconds duration, Action<int> apply) {
    // Works in double, so that the distance between two far ends does not overflow an int.
    return Value(0, 1, duration, [=](float t) { apply(RoundToInt(from + (static_cast<double>(to) - from) * t)); });
}

Tween Tween::DelayedCall(Seconds delay, Action<> action) {
    // The wait is the duration and not the delay, so it counts towards a sequence's length.
    // Killing it early skips the action, unless the kill asks to complete.
    return Property(nullptr, nullptr, nullptr, {}, delay).OnComplete(std::move(action));
}

void Tween::KillAll(const Ref<Object>& target, bool complete) {
    // The predicate has its own copy of the target, as a callback may change the caller's
    // reference in the midst of the search.
    Single<Player>().Kill([wanted = target](const Ref<Object>& candidate) { return candidate == wanted; }, complete);
}

void Tween::KillSubtree(const Ref<Node>& root) {
    const auto inSubtree = [root](const Ref<Object>& target) {
        // A tween may aim at a component or at a node, and both come down to a node here.
        const Ref<Component> component = target.As<Component>();
        const Ref<Node> node = component ? component->GetNode() : target.As<Node>();
        return node && node->IsWithin(root);
    };
    Single<Player>().Kill(inSubtree, false);
}

bool Tween::IsTweening(const Ref<Object>& target) {
    return target &&
           std::ranges::any_of(Single<Player>().running, [&](const auto& tween) { return tween->target == target; });
}

Tween Tween::SetEase(Curve curve) const {
    // An ended tween has let go of all it held, so the setters leave it untouched and do not fill
    // it again.
    if (IsActive()) _state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
    if (IsActive()) _state->delay = delay.value;
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (!IsActive()) return *this;
    // Any negative count means endless, and 0 means one loop.
    _state->loops = loops < 0 ? kForever : std::max(loops, 1);
    _state->loopType = type;
    return *this;
}

Tween Tween::SetRelative(bool relative) const {
    if (IsActive()) _state->relative = relative;
    return *this;
}

Tween Tween::SetTarget(Ref<Object> target) const {
    if (!IsActive()) return *this;
    // What the tween moves still ends it.
    if (!_state->link.Get()) _state->link = _state->target;
    _state->target = std::move(target);
    return *this;
}

Tween Tween::SetLink(Ref<Object> object) const {
    // Ends the tween with this object, without making it findable by KillAll.
    if (IsActive()) _state->link = std::move(object);
    return *this;
}

Tween Tween::OnStart(Action<> action) const {
    if (IsActive()) _state->onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action<> action) const {
    if (IsActive()) _state->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnStepComplete(Action<> action) const {
    if (IsActive()) _state->onStep = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action<> action) const {
    if (IsActive()) _state->onComplete = std::move(action);
    return *this;
}

Tween Tween::OnKill(Action<> action) const {
    if (IsActive()) _state->onKill = std::move(action);
    return *this;
}

void Tween::Pause() const {
    if (_state) _state->paused = true;
}

void Tween::Play() const {
    if (_state) _state->paused = false;
}

void Tween::Kill(bool complete) const {
    // Holds the state, since a callback may destroy this very handle.
    if (const auto held = _state) KillState(*held, complete);
}

bool Tween::IsActive() const {
    return _state && !_state->ended;
}

bool Tween::IsPlaying() const {
    return IsActive() && !_state->paused;
}

float Tween::Duration() const {
    return _state ? _state->Length() : 0;
}

float Tween::Elapsed() const {
    return _state ? std::clamp(_state->elapsed - _state->delay, 0.0f, _state->Length()) : 0;
}

Task<> Tween::Ended() const {
    if (!IsActive()) return {};
    // Made for the first to wait and shared by later ones. A tween that is already over returns an
    // empty task instead.
    if (!_state->endSignal) _state->endSignal.emplace();
    return _state->endSignal->Wait();
}

Sequence::Sequence() : Tween(new Timeline) {
    // The default ease would bend the time of everything in the sequence.
    SetEase(Ease::Linear);
}

Sequence Sequence::Insert(Seconds time, const Tween& tween) const {
    if (!IsActive() || !tween.IsActive()) return *this;
    TweenState& child = *tween._state;
    child.nested = true;
    if (child.loops == kForever) child.loops = 1;  // A timeline needs an end.
    // The delay becomes part of the start, because a timeline seeks its tweens without looking at
    // their delay. At time 1, a delay of 0.5 and two loops of 1 s start at 1.5 and stretch the
    // sequence to at least 3.5. Delay and loops are therefore read here, and must be set before.
    const float start = time.value + child.delay;
    TimelineOf(_state).entries.push_back({start, tween._state});
    _state->duration = std::max(_state->duration, start + child.Length());
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    // Remembers the old end as the start of this tween, for Join to use.
    return Insert(TimelineOf(_state).lastAppendedAt = _state->duration, tween);
}

Sequence Sequence::AppendInterval(Seconds time) const {
    // A Join after an interval starts together with the interval, not after it.
    TimelineOf(_state).lastAppendedAt = _state->duration;
    _state->duration += time.value;
    return *this;
}

Sequence Sequence::AppendCallback(Action<> action) const {
    return Append(DelayedCall(0s, std::move(action)));
}

Sequence Sequence::Join(const Tween& tween) const {
    // Leaves the remembered start as it is, so several joins in a row all begin together.
    return Insert(TimelineOf(_state).lastAppendedAt, tween);
}

Sequence Sequence::InsertCallback(Seconds time, Action<> action) const {
    return Insert(time, DelayedCall(0s, std::move(action)));
}

}  // namespace Engine
