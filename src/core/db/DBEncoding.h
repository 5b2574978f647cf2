/// How a value is kept in the preference store: int and float as numbers, bool as 1 or 0, a text as it is, and
/// everything else as compact JSON. A read that fails leaves `value` as it was.
#pragma once

#include "engine/base/Json.h"
#include "engine/storage/Prefs.h"

namespace VFramework::Core::DBEncoding {

void Write(const std::string& key, int value);
void Write(const std::string& key, float value);
void Write(const std::string& key, bool value);
void Write(const std::string& key, std::int64_t value);
void Write(const std::string& key, const std::string& value);

template <class T>
void Write(const std::string& key, const T& value) {
    Engine::Prefs::SetString(key, Engine::ToJsonText(value));
}

void Read(const std::string& key, int& value);
void Read(const std::string& key, float& value);
void Read(const std::string& key, bool& value);
void Read(const std::string& key, std::string& value);

template <class T>
void Read(const std::string& key, T& value) {
    const auto json = Engine::ParseJson(Engine::Prefs::GetString(key));
    if (!json.is_null()) value = Engine::FromJson<T>(json);
}

}  // namespace VFramework::Core::DBEncoding
