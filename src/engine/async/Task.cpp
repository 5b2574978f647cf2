/*
 * Runs the life of coroutines and their results. Begin links a routine into a global list and the
 * promise's destructor unlinks it; in between, each wait stores a Waiter in the awaited Outcome.
 * Finish resumes those waiters, while Abandon drops them, which destroys their frames and so
 * abandons their own outcomes in turn. The list has no lock, so all of this belongs on one thread.
 */
#include "engine/async/Task.h"

#include "engine/base/Log.h"

namespace Engine {
namespace Detail {

struct CancelState : CountedBase {
    bool cancelled = false;
};

namespace {

// Every coroutine that has a frame, newest first. There are dozens, so cancelling simply walks them all.
Routine* newestRoutine = nullptr;
int liveRoutines = 0;

template <class Predicate>
void FreeSuspended(Predicate shouldFree) {
    // Freeing one routine can free others and change the list, so the matches are collected and
    // held first. The second test skips those that went with an earlier one.
    std::vector<Counted<Routine>> doomed;
    for (Routine* routine = newestRoutine; routine; routine = routine->older) {
        if (routine->suspended && shouldFree(*routine)) doomed.emplace_back(routine);
    }
    for (const auto& routine : doomed) {
        if (routine->suspended) routine->Free();
    }
}

}  // namespace

Waiter::Waiter(Routine& routine) : _routine(&routine) {
    routine.suspended = true;
}

Waiter& Waiter::operator=(Waiter&& other) noexcept {
    std::swap(_routine, other._routine);
    return *this;
}

Waiter::~Waiter() {
    if (_routine) _routine->Free();
}

void Waiter::Resume() {
    // Emptied first, so that the destructor does not free a coroutine that has been resumed. The
    // routine outlives its frame, which may be gone by now.
    const auto routine = std::exchange(_routine, {});
    if (!routine->frame) return;
    if (routine->IsUnwanted()) return routine->Free();
    routine->suspended = false;
    routine->frame.resume();
}

Outcome::~Outcome() {
    if (!failureSeen) Log::Exception(failure);
}

void Outcome::Finish() {
    status = Status::Done;
    // The list is moved out before anyone resumes, because a resumed coroutine may release this
    // outcome.
    for (Waiter& waiter : std::exchange(waiters, {})) waiter.Resume();
}

void Outcome::Abandon() {
    if (status != Status::Pending) return;
    status = Status::Abandoned;
    std::exchange(waiters, {});
}

void Outcome::Await(Routine& waiting) {
    if (status == Status::Abandoned || waiting.IsUnwanted()) return waiting.Free();
    waiters.emplace_back(waiting);
}

// Whoever gets the failure here takes it over, so the destructor no longer logs it.
void Outcome::RethrowFailure() {
    if (!failure) return;
    failureSeen = true;
    std::rethrow_exception(failure);
}

void Routine::BindTo(const CancelToken& token) {
    if (token._state) tokens.push_back(token);
}

void Routine::BindTo(const Ref<Object>& object) {
    subjects.push_back(object);
}

bool Routine::IsUnwanted() const {
    return std::ranges::any_of(tokens, &CancelToken::IsCancelled) ||
           std::ranges::any_of(subjects, [](const Ref<Object>& subject) { return !subject; });
}

void Routine::Free() {
    // The frame's promise holds a count on this routine, which must outlast the destruction below.
    // Clearing the frame first makes a nested Free harmless.
    const Counted<Routine> held = this;
    suspended = false;
    if (const auto doomed = std::exchange(frame, nullptr)) doomed.destroy();
}

void PromiseBase::Begin(std::coroutine_handle<> frame) {
    routine->frame = frame;
    routine->older = std::exchange(newestRoutine, routine.Get());
    if (routine->older) routine->older->newer = routine.Get();
    ++liveRoutines;
}

std::suspend_never PromiseBase::final_suspend() noexcept {
    // The frame destroys itself after this, so nobody resumed by Finish may still free it through
    // the routine.
    routine->frame = nullptr;
    outcome->Finish();
    return {};
}

PromiseBase::~PromiseBase() {
    (routine->newer ? routine->newer->older : newestRoutine) = routine->older;
    if (routine->older) routine->older->newer = routine->newer;
    --liveRoutines;
    // A Waiter can keep the routine after its frame is gone; it should not keep the objects too.
    routine->subjects.clear();
    // Changes nothing after a normal end, when the status is already Done.
    outcome->Abandon();
}

}  // namespace Detail

bool CancelToken::IsCancelled() const {
    return _state && _state->cancelled;
}

CancelSource::CancelSource() {
    _token._state = new Detail::CancelState;
}

void CancelSource::Cancel() {
    if (!std::exchange(_token._state->cancelled, true)) FreeUnwantedTasks();
}

void CancelSource::Renew() {
    // The fresh source is in place before the old one is cancelled, so destructors that run
    // meanwhile already get the new token.
    std::exchange(*this, CancelSource()).Cancel();
}

int LiveTaskCount() {
    return Detail::liveRoutines;
}

void FreeUnwantedTasks() {
    Detail::FreeSuspended([](const Detail::Routine& routine) { return routine.IsUnwanted(); });
}

void FreeAllTasks() {
    Detail::FreeSuspended([](const Detail::Routine&) { return true; });
}

}  // namespace Engine
