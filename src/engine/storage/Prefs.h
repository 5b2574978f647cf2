/// The player's key-value store of integers, floats and texts. It answers from memory and commits each frame's changes
/// as one transaction, so a kill at any instant leaves a whole frame or none. A key read as another type than it was
/// written with gives the fallback.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

using PrefValue = std::variant<int, float, std::string>;

struct DataFolderInUse : std::runtime_error {
    using runtime_error::runtime_error;
};

class Prefs {
public:
    /// Locks and reads the store of the app's data folder, which first use otherwise does. Throws `DataFolderInUse`
    /// when another copy of the game holds it.
    static void Open();

    static bool Has(std::string_view key);
    static std::optional<PrefValue> Get(std::string_view key);
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void Delete(std::string_view key);

    /// Writes the pending changes now rather than at the end of the frame. False when the disk refused them; they then
    /// stay pending and are tried again.
    static bool Commit();
};

}  // namespace Engine
