/*
 * Passes the plain value types to Prefs; for an exact match of type, overload resolution prefers
 * these functions to the JSON templates of the header.
 */
#include "core/db/DBEncoding.h"

namespace VFramework::Core::DBEncoding {

using Engine::Prefs;

void Write(const std::string& key, int value) {
    Prefs::SetInt(key, value);
}

void Write(const std::string& key, float value) {
    Prefs::SetFloat(key, value);
}

void Write(const std::string& key, bool value) {
    Prefs::SetInt(key, value ? 1 : 0);
}

void Write(const std::string& key, std::int64_t value) {
    // Kept as text because 64 bits do not fit an int. Reading goes through the JSON template,
    // which parses the digits as a number.
    Prefs::SetString(key, std::to_string(value));
}

void Write(const std::string& key, const std::string& value) {
    Prefs::SetString(key, value);
}

void Read(const std::string& key, int& value) {
    // The current value is the fallback, so a missing key changes nothing.
    value = Prefs::GetInt(key, value);
}

void Read(const std::string& key, float& value) {
    value = Prefs::GetFloat(key, value);
}

void Read(const std::string& key, bool& value) {
    value = Prefs::GetInt(key, value ? 1 : 0) == 1;
}

void Read(const std::string& key, std::string& value) {
    value = Prefs::GetString(key, value);
}

}  // namespace VFramework::Core::DBEncoding
