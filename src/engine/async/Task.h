// Coroutines on the main loop. A Task starts at once, may be discarded, and resumes whoever awaits it inline.
//
// - A member coroutine of an Object keeps that object's memory until it ends.
// - Coroutines take their parameters by value and are named functions, never capturing lambdas.
// - A wait that can no longer end frees the waiting frame (its destructors run), and so on up the chain.
// - An exception ends the task and whoever awaits it, and is logged once.
// - A coroutine with a CancelToken parameter, or after `co_await Within(token)`, is freed when the token is cancelled.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <variant>
#include <vector>

#include "engine/base/Counted.h"
#include "engine/base/Delegate.h"

namespace Engine {

namespace Detail {
struct Routine;
struct CancelState;
}  // namespace Detail

/// Tells work that it is no longer wanted. The default token is never cancelled.
class CancelToken {
public:
    bool IsCancelled() const;

private:
    friend class CancelSource;
    friend struct Detail::Routine;
    Detail::Counted<Detail::CancelState> _state;
};

class CancelSource {
public:
    CancelSource();

    CancelToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    /// Frees every coroutine bound to the token; one that is running now ends at its next wait.
    void Cancel();
    /// Cancels, and hands out a fresh token from now on.
    void Renew();

private:
    CancelToken _token;
};

namespace Detail {

/// The right to resume one suspended coroutine. Dropping it unused frees that coroutine.
class Waiter {
public:
    explicit Waiter(Routine& routine);
    Waiter(Waiter&&) noexcept = default;
    Waiter& operator=(Waiter&& other) noexcept;
    ~Waiter();

    void Resume();

private:
    Counted<Routine> _routine;
};

/// A result that arrives once, and those who wait for it.
struct Outcome : CountedBase {
    enum class Status { Pending, Done, Abandoned };

    ~Outcome() override;
    void Finish();
    void Abandon();
    void Await(Routine& waiting);
    void RethrowFailure();

    Status status = Status::Pending;
    std::exception_ptr failure;
    bool failureSeen = false;
    std::vector<Waiter> waiters;
};

template <class T>
struct OutcomeOf : Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// One running coroutine: its frame, its owner and what may end it early.
struct Routine : CountedBase {
    void BindTo(const CancelToken& token);
    void BindTo(const Ref<Object>& object);
    bool IsUnwanted() const;
    void Free();

    std::coroutine_handle<> frame;
    bool suspended = false;
    std::vector<CancelToken> tokens;
    std::vector<Ref<Object>> subjects;
    Routine* older = nullptr;
    Routine* newer = nullptr;
};

struct PromiseBase {
    template <class... A>
    explicit PromiseBase(Outcome* result, A&... parameters) : outcome(result), routine(new Routine) {
        (Notice(parameters), ...);
    }
    ~PromiseBase();

    void Begin(std::coroutine_handle<> frame);
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept;
    void unhandled_exception() { outcome->failure = std::current_exception(); }

    template <class A>
    void Notice([[maybe_unused]] A& parameter) {
        if constexpr (std::same_as<std::remove_cv_t<A>, CancelToken>) {
            routine->BindTo(parameter);
        } else if constexpr (std::convertible_to<A*, const Object*>) {
            if (!owner.Get()) owner = const_cast<Object*>(static_cast<const Object*>(&parameter));
        }
    }

    Ref<Object> owner;
    Counted<Outcome> outcome;
    Counted<Routine> routine;
};

template <class T>
struct Returns : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_value(T value) { static_cast<OutcomeOf<T>&>(*outcome).value = std::move(value); }
};
template <>
struct Returns<void> : PromiseBase {
    using PromiseBase::PromiseBase;
    void return_void() {}
};

template <class Subject>
struct Binding {
    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> frame) const {
        Routine& routine = *frame.promise().routine;
        routine.BindTo(subject);
        if (!routine.IsUnwanted()) return false;
        routine.Free();
        return true;
    }
    void await_resume() const {}

    Subject subject;
};

}  // namespace Detail

template <class T = void>
class Task {
public:
    struct promise_type : Detail::Returns<T> {
        template <class... A>
        explicit promise_type(A&... parameters) : Detail::Returns<T>(new Detail::OutcomeOf<T>, parameters...) {}
        Task get_return_object() {
            this->Begin(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(static_cast<Detail::OutcomeOf<T>*>(this->outcome.Get()));
        }
    };

    /// A task that has ended already; for a T, with the default value.
    Task() = default;

    bool IsDone() const { return !_outcome || _outcome->status == Detail::Outcome::Status::Done; }
    /// Neither ended nor freed.
    bool IsPending() const { return _outcome && _outcome->status == Detail::Outcome::Status::Pending; }
    /// The result of a task that is done; rethrows its failure.
    T Result() const {
        if (!IsDone()) throw std::logic_error("read the result of a task that has not ended");
        if (_outcome) _outcome->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if (_outcome) return *_outcome->value;
            if constexpr (std::default_initializable<T>) return T{};
            throw std::logic_error("read the result of an empty task");
        }
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        _outcome->Await(*frame.promise().routine);
    }
    T await_resume() const { return Result(); }

private:
    template <class U>
    friend class Signal;
    explicit Task(Detail::OutcomeOf<T>* outcome) : _outcome(outcome) {}

    Detail::Counted<Detail::OutcomeOf<T>> _outcome;
};

/// A one-shot completion that any number of coroutines can await. Copies share it; when the last copy goes unset, the
/// waiters are freed. A member that its own object awaits is declared `Signal<> _opened{this}`, so that destroying the
/// object ends the wait.
template <class T = void>
class Signal {
public:
    Signal() : _setter(new Setter) {}
    explicit Signal(Object* owner) : Signal() {
        owner->WhenReleased([outcome = _setter->outcome] { outcome->Abandon(); });
    }

    bool IsSet() const { return Wait().IsDone(); }
    /// Resumes the waiters in the order they came. Only the first call counts; it alone returns true.
    template <class... V>
    bool Set(V&&... value) const {
        const auto outcome = _setter->outcome;
        if (outcome->status != Detail::Outcome::Status::Pending) return false;
        outcome->value.emplace(std::forward<V>(value)...);
        outcome->Finish();
        return true;
    }
    Task<T> Wait() const { return Task<T>(_setter->outcome.Get()); }
    Task<T> operator co_await() const { return Wait(); }

private:
    struct Setter : Detail::CountedBase {
        ~Setter() override { outcome->Abandon(); }
        Detail::Counted<Detail::OutcomeOf<T>> outcome = new Detail::OutcomeOf<T>;
    };

    Detail::Counted<Setter> _setter;
};

/// `co_await Within(token)`: the rest of this coroutine ends when the token is cancelled.
inline Detail::Binding<CancelToken> Within(CancelToken token) {
    return {std::move(token)};
}

/// `co_await WhileAlive(this)`: the rest of this coroutine ends when the object is destroyed.
inline Detail::Binding<Ref<Object>> WhileAlive(Ref<Object> object) {
    return {std::move(object)};
}

/// Awaits a callback: `bool shown = co_await WhenCalled<bool>([&](auto done) { ShowAd(done); });`
template <class T = void, class Starter>
Task<T> WhenCalled(Starter start) {
    const Signal<T> called;
    if constexpr (std::is_void_v<T>) {
        start(Action<>([called] { called.Set(); }));
    } else {
        start(Action<T>([called](T value) { called.Set(std::move(value)); }));
    }
    return called.Wait();
}

int LiveTaskCount();
/// Frees the coroutines whose token is cancelled or whose object is destroyed. The frame loop calls this.
void FreeUnwantedTasks();
/// Frees every suspended coroutine. The App calls this when it shuts down.
void FreeAllTasks();

}  // namespace Engine
