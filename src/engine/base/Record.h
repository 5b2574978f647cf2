// Records whose fields are written once and can then be walked by name: table rows, saved data, component settings.
//
//     struct TChest {
//         RECORD(TChest);
//         FIELD(int, ID);
//         FIELD(int, GoalNum, 5);      // with a default
//         FIELD(IntList, ItemType);    // a type with a comma needs an alias
//     };
//
// A class that adds fields to another record opens with RECORD_EXTENDS(Name, Base). Both macros and all fields belong
// in a public section.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#define RECORD_EXTENDS(Name, Base) \
    using RecordSelf = Name;       \
    using RecordBase = Base;       \
    static void FieldAt();         \
    static ::Engine::Detail::Index<0> CountFields(::Engine::Detail::Rank<0>)
#define RECORD(Name) RECORD_EXTENDS(Name, void)

// Each field declares a closer overload of CountFields, which is how the next one learns its own number.
#define FIELD(Type, Name, ...)                                                 \
    using IndexOf##Name = decltype(CountFields(::Engine::Detail::LastRank())); \
    static ::Engine::Detail::Index<IndexOf##Name::value + 1> CountFields(      \
        ::Engine::Detail::Rank<IndexOf##Name::value + 1>);                     \
    static constexpr auto FieldAt(IndexOf##Name) {                             \
        return ::Engine::Detail::Field{#Name, &RecordSelf::Name};              \
    }                                                                          \
    Type Name {                                                                \
        __VA_ARGS__                                                            \
    }

namespace Engine {

using IntList = std::vector<int>;
using IntGrid = std::vector<IntList>;
using FloatList = std::vector<float>;
using StringList = std::vector<std::string>;

namespace Detail {
template <int N>
using Index = std::integral_constant<int, N>;
template <int N>
struct Rank : Rank<N - 1> {};
template <>
struct Rank<0> {};
using LastRank = Rank<160>;

template <class Member>
struct Field {
    const char* name;
    Member member;
};
}  // namespace Detail

template <class T>
concept Record = requires { typename std::remove_cv_t<T>::RecordSelf; };

/// Calls `visit(name, value)` for each field in declaration order, a base's fields first.
template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    using Self = typename T::RecordSelf;
    using Base = typename T::RecordBase;
    if constexpr (Record<Base>) {
        ForEachField(static_cast<std::conditional_t<std::is_const_v<T>, const Base, Base>&>(record), visit);
    }
    constexpr int count = decltype(Self::CountFields(Detail::LastRank()))::value;
    if constexpr (count > 0) {
        [&]<int... I>(std::integer_sequence<int, I...>) {
            (visit(Self::FieldAt(Detail::Index<I>()).name, record.*Self::FieldAt(Detail::Index<I>()).member), ...);
        }(std::make_integer_sequence<int, count>());
    }
}

}  // namespace Engine
