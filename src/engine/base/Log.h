// The engine's log. It goes to standard error and counts errors, because a clean run has none.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Engine {
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
inline void Info(std::string_view message) {
    Write(Level::Info, message);
}
inline void Warning(std::string_view message) {
    Write(Level::Warning, message);
}
inline void Error(std::string_view message) {
    Write(Level::Error, message);
}
/// Logs the failure as an error, unless it is the one logged last.
void Exception(std::exception_ptr failure);

/// The errors logged by this process.
int ErrorCount();
/// Sends the log to `sink` in place of standard error; an empty one puts that back.
void SetSink(std::function<void(Level, std::string_view)> sink);
/// Prints the call stack when the development tools asked for stacks at failures.
void TraceIfAsked();
void SetTraceFailures(bool on);

}  // namespace Log

/// Runs `work`; a failure is logged and goes no further.
template <class F>
void Guarded(F&& work) {
    try {
        work();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace Engine
