// JSON for records, ordered maps, lists, optionals and plain values. Objects keep their order and 64-bit integers stay
// exact. Enums are numbers, except as map keys, where they go by name. A missing or null field keeps its default.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Record.h"
#include "engine/base/Strings.h"

namespace Engine {

using Json = nlohmann::ordered_json;

// The library's parser and writer are slow to compile, so they are compiled once, behind these two.
/// Throws when the text is not JSON.
Json ParseJson(std::string_view text);
/// Compact text; bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& json);

template <class T>
Json ToJson(const T& value) {
    return Json(value);
}

/// Throws when the JSON does not have the shape of T.
template <class T>
T FromJson(const Json& json) {
    return json.get<T>();
}

/// Nothing when the text is not JSON, is null, or does not have the shape of T.
template <class T>
std::optional<T> TryParseJson(std::string_view text) {
    try {
        const Json json = ParseJson(text);
        return json.is_null() ? std::nullopt : std::optional(json.get<T>());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template <class T>
std::string ToJsonText(const T& value) {
    return DumpJson(Json(value));
}

namespace Detail {
template <class K>
std::string KeyToText(const K& key) {
    if constexpr (NamedEnum<K>) {
        return NameOf(key);
    } else if constexpr (std::is_integral_v<K>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class K>
K KeyFromText(const std::string& text) {
    if constexpr (NamedEnum<K>) {
        return ParseEnum<K>(text).value();
    } else if constexpr (std::is_integral_v<K>) {
        return ParseNumber<K>(text).value();
    } else {
        return text;
    }
}

void RequireObject(const Json& json);
/// The member's value, or null when it is missing or null.
const Json* FindMember(const Json& object, const char* name);
[[noreturn]] void ThrowBadField(const char* name, const std::exception& cause);
}  // namespace Detail

}  // namespace Engine

template <Engine::Record T>
struct nlohmann::adl_serializer<T> {
    static void to_json(Engine::Json& json, const T& record) {
        json = Engine::Json::object();
        Engine::ForEachField(record, [&](const char* name, const auto& value) { json[name] = value; });
    }
    static void from_json(const Engine::Json& json, T& record) {
        Engine::Detail::RequireObject(json);
        Engine::ForEachField(record, [&]<class V>(const char* name, V& value) {
            try {
                if (const auto* member = Engine::Detail::FindMember(json, name)) value = member->template get<V>();
            } catch (const std::exception& cause) {
                Engine::Detail::ThrowBadField(name, cause);
            }
        });
    }
};

template <class K, class V>
struct nlohmann::adl_serializer<Engine::OrderedMap<K, V>> {
    static void to_json(Engine::Json& json, const Engine::OrderedMap<K, V>& map) {
        json = Engine::Json::object();
        for (const auto& [key, value] : map) json[Engine::Detail::KeyToText(key)] = value;
    }
    static void from_json(const Engine::Json& json, Engine::OrderedMap<K, V>& map) {
        Engine::Detail::RequireObject(json);
        map.clear();
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            map[Engine::Detail::KeyFromText<K>(entry.key())] = entry.value().template get<V>();
        }
    }
};

template <class T>
struct nlohmann::adl_serializer<std::optional<T>> {
    static void to_json(Engine::Json& json, const std::optional<T>& value) {
        json = value ? Engine::Json(*value) : Engine::Json();
    }
    static void from_json(const Engine::Json& json, std::optional<T>& value) {
        value = json.is_null() ? std::nullopt : std::optional(json.get<T>());
    }
};
