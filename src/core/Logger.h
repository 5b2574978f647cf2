/// The one front for developer messages. One switch silences everything but errors; it starts on. The colour variants
/// only say what kind of message it is: they write the plain text, as `Log` does.
#pragma once

#include <string_view>

namespace VFramework::Core {

class Logger {
public:
    static bool EnableLog();
    static void SetEnableLog(bool enable);

    static void Log(std::string_view info);
    static void LogWarning(std::string_view info);
    static void LogError(std::string_view info);

    static void LogBlue(std::string_view info, bool /*withTimestamp*/ = false) { Log(info); }
    static void LogGreen(std::string_view info, bool /*withTimestamp*/ = false) { Log(info); }
    static void LogYellow(std::string_view info, bool /*withTimestamp*/ = false) { Log(info); }
    static void LogPurple(std::string_view info, bool /*withTimestamp*/ = false) { Log(info); }
    static void LogMagenta(std::string_view info, bool /*withTimestamp*/ = false) { Log(info); }
};

}  // namespace VFramework::Core
