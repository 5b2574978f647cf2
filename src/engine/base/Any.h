// Event payloads and argument lists. Reading one as the wrong type, or past its end, throws.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace Engine {

namespace Detail {
template <class T>
struct RefTarget {};
template <class T>
struct RefTarget<Ref<T>> {
    using Type = T;
};
template <class T>
concept IsRef = requires { typename RefTarget<T>::Type; };
}  // namespace Detail

/// One value of any copyable type. Texts are kept as std::string, and a Ref can be read as a Ref of any fitting class.
class Any {
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const char* text) : _value(std::string(text)) {}
    Any(std::string_view text) : _value(std::string(text)) {}
    template <class T>
        requires(!std::same_as<T, Any>)
    Any(T value) {
        if constexpr (Detail::IsRef<T> || std::convertible_to<T, Object*>) {
            _value = Ref<Object>(value);
        } else {
            _value = std::move(value);
        }
    }

    bool HasValue() const { return _value.has_value(); }

    template <class T>
    std::optional<T> TryAs() const {
        if constexpr (Detail::IsRef<T>) {
            const auto* object = std::any_cast<Ref<Object>>(&_value);
            T typed = object ? object->template As<typename Detail::RefTarget<T>::Type>() : nullptr;
            return typed.Get() ? std::optional(typed) : std::nullopt;
        } else {
            const auto* value = std::any_cast<T>(&_value);
            return value ? std::optional(*value) : std::nullopt;
        }
    }
    template <class T>
    bool Is() const {
        return TryAs<T>().has_value();
    }
    template <class T>
    T As() const {
        auto value = TryAs<T>();
        if (!value) ThrowWrongType(typeid(T));
        return std::move(*value);
    }

private:
    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

    std::any _value;
};

/// The arguments a view is created or activated with: `{level, "home"}`.
class Args {
public:
    Args() = default;
    Args(std::initializer_list<Any> values) : _values(values) {}

    bool Empty() const { return _values.empty(); }
    size_t Size() const { return _values.size(); }
    void Add(Any value) { _values.push_back(std::move(value)); }

    template <class T>
    T Get(size_t index) const {
        return _values.at(index).As<T>();
    }
    /// Nothing when the list is shorter or holds another type there.
    template <class T>
    std::optional<T> Find(size_t index) const {
        return index < _values.size() ? _values[index].TryAs<T>() : std::nullopt;
    }

private:
    std::vector<Any> _values;
};

}  // namespace Engine
