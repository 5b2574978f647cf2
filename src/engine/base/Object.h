// Counted objects and the two ways to hold them. Destroying an object only marks it; it is taken apart at the end of
// the frame and its memory lasts while a Ref does, so a stale handle is an exception and never undefined behaviour.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace Engine {

template <class T>
class Ref;

/// The base of everything held by Ref or Weak. Create one with Make.
class Object {
public:
    Object();
    /// A copy is a new object: it shares neither holders nor fate with its source.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    bool IsDestroyed() const { return _fate != Fate::Alive; }
    /// Runs `finalizer` when the destroyed object is taken apart.
    void WhenReleased(std::function<void()> finalizer);

    /// Takes apart everything destroyed so far. The frame loop calls this.
    static void ReleaseDestroyed();
    static int LiveCount();

protected:
    /// Runs inside Destroy.
    virtual void OnMarked() {}
    /// Runs at the end of the frame of Destroy: drop whatever could keep a cycle alive.
    virtual void OnRelease() {}
    /// Destroys `part` and takes it apart at once, for an owner that is being taken apart itself.
    static void ReleaseNow(Object& part);

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    friend void Destroy(const Ref<Object>& object);

    enum class Fate : unsigned char { Alive, Marked, Released };
    struct Extras;

    Extras& GetExtras();
    std::shared_ptr<Object*> WeakCell();
    [[noreturn]] static void ThrowUnusable(const Object* object);

    // Starts at one, which Make adopts, so that a constructor may hand out references to its own object.
    int _holders = 1;
    Fate _fate = Fate::Alive;
    std::unique_ptr<Extras> _extras;
};

/// Keeps an object's memory. Tests false when empty or destroyed; following it throws when it is empty or the object
/// was destroyed in an earlier frame. T may be incomplete wherever the Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) { Hold(); }
    Ref(const Ref& other) : _object(other._object) { Hold(); }
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <class U>
        requires(!std::same_as<U, T> && std::derived_from<U, T>)
    Ref(const Ref<U>& other) : _object(other._object) {
        Hold();
    }
    ~Ref() {
        if (_object && --_object->_holders == 0) delete _object;
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    explicit operator bool() const { return _object && !_object->IsDestroyed(); }
    T* operator->() const {
        if (!_object || _object->_fate == Object::Fate::Released) Object::ThrowUnusable(_object);
        return Get();
    }
    T& operator*() const { return *operator->(); }
    /// The object whatever its fate, or null. For comparing and hashing, not for storing.
    T* Get() const { return static_cast<T*>(_object); }
    /// The same object as a U, or an empty Ref.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(_object);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _object == other._object;
    }
    bool operator==(const Object* other) const { return _object == other; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class U>
    friend class Ref;
    template <class U, class... A>
    friend Ref<U> Make(A&&... arguments);

    void Hold() {
        if (_object) ++_object->_holders;
    }

    Object* _object = nullptr;
};

template <class T, class... A>
Ref<T> Make(A&&... arguments) {
    Ref<T> made;
    made._object = new T(std::forward<A>(arguments)...);
    return made;
}

/// Knows an object without keeping it, for links that point back to an owner.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : _cell(object ? static_cast<Object*>(object)->WeakCell() : nullptr) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Weak(const Ref<U>& object) : Weak(object.Get()) {}

    Ref<T> Lock() const { return _cell ? static_cast<T*>(*_cell) : nullptr; }
    explicit operator bool() const { return _cell && *_cell && !(*_cell)->IsDestroyed(); }
    Ref<T> operator->() const { return Lock(); }
    bool operator==(const Weak&) const = default;

private:
    std::shared_ptr<Object*> _cell;
};

/// Marks the object and takes it apart at the end of the frame. Does nothing for an empty or destroyed one.
void Destroy(const Ref<Object>& object);

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<const void*>()(ref.Get()); }
};
