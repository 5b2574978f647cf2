// Turns a JSON configuration asset into a typed value. The file is named after the row type, and a configuration level
// that lacks it falls back to level "0". A file that is missing or does not fit throws an error that names it.
#pragma once

#include "engine/base/Json.h"
#include "engine/base/TypeName.h"
#include "framework/Prelude.h"

namespace VFramework::HotFix {

class ConfigHelper {
public:
    static std::string GetPath(std::string_view name, const std::string& level = "0");
    template <class Row>
    static std::string GetPath(const std::string& level = "0") {
        return GetPath(SimpleName<Row>(), level);
    }

    /// Nothing for an empty file.
    template <class Target, class Row>
    static Task<std::optional<Target>> LoadAsyncConfig(std::string level = "0") {
        const std::string path = GetPath<Row>(level);
        co_return DeserializeObject<Target>(co_await ReadAsync(path), path);
    }
    template <class Target, class Row>
    static std::optional<Target> LoadSyncConfig(const std::string& level = "0") {
        const std::string path = GetPath<Row>(level);
        return DeserializeObject<Target>(ReadSync(path), path);
    }

    template <class Target>
    static std::optional<Target> DeserializeObject(std::string_view text, std::string_view origin = "the text") {
        if (Trim(text).empty()) return std::nullopt;
        try {
            return FromJson<Target>(ParseJson(text));
        } catch (const std::exception& cause) {
            ThrowMalformed(origin, cause);
        }
    }

    static Task<std::string> ReadAsync(std::string path);
    static std::string ReadSync(const std::string& path);

private:
    [[noreturn]] static void ThrowMalformed(std::string_view origin, const std::exception& cause);
};

}  // namespace VFramework::HotFix
