// Makes a component known to templates and to cloning. In the component's source file, inside its namespace:
//
//     REGISTER_COMPONENT(Spinner);
//
// Its FIELDs become the attributes of <c.Spinner/>; docs/templates.md says how each type is written. A field of another
// type needs a `ParseField(std::string_view, Type&)` beside that type. An attribute that has to go through a setter is
// taken by a method `bool SetAttribute(std::string_view name, std::string_view text)`, which is asked first.
#pragma once

#include "engine/anim/Curve.h"
#include "engine/assets/Assets.h"
#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#define REGISTER_COMPONENT(Name) static const bool kRegistered##Name = ::Engine::ComponentType::Register<Name>(#Name)

namespace Engine {

// Each of these throws when the text is no good.
void ParseField(std::string_view text, bool& value);
void ParseField(std::string_view text, int& value);
void ParseField(std::string_view text, int64_t& value);
void ParseField(std::string_view text, float& value);
void ParseField(std::string_view text, std::string& value);
void ParseField(std::string_view text, Vec2& value);
void ParseField(std::string_view text, Vec3& value);
/// Four numbers, or a colour.
void ParseField(std::string_view text, Vec4& value);
void ParseField(std::string_view text, Curve& value);
[[noreturn]] void ThrowNotA(std::string_view kind, std::string_view text);

template <NamedEnum E>
void ParseField(std::string_view text, E& value) {
    const auto member = ParseEnum<E>(text);
    if (!member) ThrowNotA("member of its enum", text);
    value = *member;
}

template <std::derived_from<Asset> T>
void ParseField(std::string_view text, Ref<T>& value) {
    value = text.empty() ? nullptr : Assets::Load<T>(std::string(text));
}

template <Record T>
void ParseField(std::string_view text, T& value) {
    value = FromJson<T>(ParseJson(text));
}

template <class T>
void ParseField(std::string_view text, std::optional<T>& value) {
    ParseField(text, value.emplace());
}

template <class T>
void ParseField(std::string_view text, std::vector<T>& list) {
    if constexpr (Record<T>) {
        list = FromJson<std::vector<T>>(ParseJson(text));
    } else {
        list.clear();
        for (const std::string_view item : Split(text, ';')) ParseField(item, list.emplace_back());
    }
}

/// Equal but for the case of the first letter.
bool IsSameFieldName(std::string_view a, std::string_view b);

/// Sets the record's field of that name from text; false when it has none.
template <Record T>
bool SetField(T& record, std::string_view name, std::string_view text) {
    if constexpr (requires { record.SetAttribute(name, text); }) {
        if (record.SetAttribute(name, text)) return true;
    }
    bool found = false;
    ForEachField(record, [&](const char* field, auto& value) {
        if (!IsSameFieldName(field, name)) return;
        ParseField(text, value);
        found = true;
    });
    return found;
}

struct ComponentType {
    static const ComponentType* Named(std::string_view name);
    static const ComponentType* Of(const Component& component);

    template <class T>
    static bool Register(const char* name) {
        return Add(name, typeid(T),
                   {[]() -> Ref<Component> { return Make<T>(); },
                    [](const Component& source) -> Ref<Component> { return Make<T>(static_cast<const T&>(source)); },
                    [](Component& component, std::string_view field, std::string_view text) {
                        return SetField(static_cast<T&>(component), field, text);
                    }});
    }

    Ref<Component> (*make)();
    Ref<Component> (*copy)(const Component& source);
    bool (*setField)(Component& component, std::string_view field, std::string_view text);

private:
    static bool Add(const char* name, const std::type_info& type, ComponentType operations);
};

}  // namespace Engine
