// Callbacks that keep their receiver alive and can be compared, so that listeners can be removed again.
//
//     {this, &View::OnTab}          a receiver and a method; equal to every delegate made of the same two
//     {this, &View::OnTab, 3}       the same with leading arguments
//     {this, [this] { ... }}        a lambda that keeps its receiver alive
//     [node] { ... }                any callable; equal only to its own copies
//
// The target may leave out all of the delegate's arguments, and an Action ignores what it returns (a Task, say).
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

#include "engine/base/Counted.h"
#include "engine/base/Object.h"

namespace Engine {

template <class Signature>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
        requires(!std::same_as<F, Delegate> && (std::invocable<F&, A...> || std::invocable<F&>))
    Delegate(F function) {
        if constexpr (std::is_pointer_v<F>) {
            Bind(function, nullptr).Identify(function);
        } else {
            if constexpr (requires { function.operator bool(); }) {
                if (!function) return;
            }
            Bind(std::move(function), nullptr);
        }
    }

    template <class T, class M, class... B>
    Delegate(T* receiver, M target, B... bound) {
        if constexpr (std::is_member_function_pointer_v<M>) {
            Body& body = Bind(Call<T, M, B...>(receiver, target, std::move(bound)...), receiver);
            if constexpr (sizeof...(B) == 0) body.Identify(target);
        } else {
            Bind(std::move(target), receiver);
        }
    }

    template <class T, class M, class... B>
    Delegate(const Ref<T>& receiver, M target, B... bound)
        : Delegate(&*receiver, std::move(target), std::move(bound)...) {}

    explicit operator bool() const { return static_cast<bool>(_body); }

    /// An empty Action does nothing; any other empty delegate throws.
    R operator()(A... arguments) const {
        if (!_body) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                throw std::bad_function_call();
            }
        }
        const auto running = _body;  // The target may overwrite the delegate it was called through.
        return running->Invoke(std::forward<A>(arguments)...);
    }

    bool operator==(const Delegate& other) const {
        if (_body == other._body) return true;
        return _body && other._body && _body->identified && _body->receiver == other._body->receiver &&
               _body->method == other._body->method;
    }

private:
    struct Body : Detail::CountedBase {
        virtual R Invoke(A... arguments) = 0;

        template <class M>
        void Identify(M target) {
            static_assert(sizeof target <= sizeof method);
            std::memcpy(method.data(), &target, sizeof target);
            identified = true;
        }

        Ref<Object> owner;
        const void* receiver = nullptr;
        std::array<char, 2 * sizeof(void*)> method{};
        bool identified = false;
    };

    template <class F>
    struct BodyOf final : Body {
        explicit BodyOf(F&& source) : function(std::move(source)) {}
        R Invoke([[maybe_unused]] A... arguments) override {
            if constexpr (std::invocable<F&, A...>) {
                return static_cast<R>(function(std::forward<A>(arguments)...));
            } else {
                return static_cast<R>(function());
            }
        }
        F function;
    };

    template <class T, class M, class... B>
    static auto Call(T* receiver, M method, B... bound) {
        if constexpr (std::invocable<M, T*, const B&..., A...>) {
            return [=](A... arguments) { return (receiver->*method)(bound..., std::forward<A>(arguments)...); };
        } else {
            return [=] { return (receiver->*method)(bound...); };
        }
    }

    template <class F, class Receiver>
    Body& Bind(F function, Receiver receiver) {
        _body = new BodyOf<F>(std::move(function));
        _body->receiver = receiver;
        if constexpr (std::convertible_to<Receiver, Object*>) _body->owner = static_cast<Object*>(receiver);
        return *_body;
    }

    Detail::Counted<Body> _body;
};

template <class... A>
using Action = Delegate<void(A...)>;

/// Calls its listeners in the order they were added, as the list stood when the call began.
template <class... A>
class Event {
public:
    Event() = default;
    /// Listeners belong to one sender: a cloned component starts without any.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void Add(Action<A...> listener) { _listeners.push_back(std::move(listener)); }
    /// Takes out the last listener equal to this one.
    void Remove(const Action<A...>& listener) {
        const auto last = std::find(_listeners.rbegin(), _listeners.rend(), listener);
        if (last != _listeners.rend()) _listeners.erase(std::next(last).base());
    }
    void Clear() { std::exchange(_listeners, {}); }
    bool Empty() const { return _listeners.empty(); }

    void operator()(A... arguments) const {
        if (_listeners.size() == 1) return _listeners.front()(arguments...);
        for (const auto& listener : std::vector(_listeners)) listener(arguments...);
    }

private:
    std::vector<Action<A...>> _listeners;
};

/// Runs an action when the scope ends, also when a coroutine is cancelled inside it.
class ScopeExit {
public:
    explicit ScopeExit(Action<> action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit();

    void Dismiss() { _action = nullptr; }

private:
    Action<> _action;
};

}  // namespace Engine
