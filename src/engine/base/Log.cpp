/*
 * Counts errors and tells the watchers, then sends the message to the sink if one is set,
 * otherwise to standard error. Exceptions become error messages and take the same path.
 */
#include "engine/base/Log.h"

#include <execinfo.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/base/ErrorWatch.h"

namespace Engine::Log {
namespace {

// The log outlives every App, so its state is the process's.
int errors = 0;
bool traceFailures = false;
// Holding the pointer keeps the exception alive, so a later one cannot take its address and pass
// for it.
std::exception_ptr lastFailure;
std::function<void(Level, std::string_view)> currentSink;

}  // namespace

void Write(Level level, std::string_view message) {
    if (level == Level::Error) {
        ++errors;
        // Comes before the writing, so an error that a watcher logs appears ahead of the one that
        // caused it.
        ErrorWatch::Tell(message);
    }
    if (currentSink) return currentSink(level, message);
    constexpr std::array kPrefixes{"", "warning: ", "error: "};
    // A view need not end in a null character, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<size_t>(level)], static_cast<int>(message.size()),
                 message.data());
}

void Exception(std::exception_ptr failure) {
    if (!failure || failure == lastFailure) return;
    lastFailure = failure;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& known) {
        Error(std::string("exception: ") + known.what());
    } catch (...) {
        Error("exception of an unknown type");
    }
}

int ErrorCount() {
    return errors;
}

void SetSink(std::function<void(Level, std::string_view)> sink) {
    currentSink = std::move(sink);
}

void SetTraceFailures(bool on) {
    traceFailures = on;
}

void TraceIfAsked() {
    if (!traceFailures) return;
    std::array<void*, 14> frames{};
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), STDERR_FILENO);
}

}  // namespace Engine::Log
