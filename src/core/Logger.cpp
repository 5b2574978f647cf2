/*
 * Passes messages to the engine's log; all calls consult one shared switch, except errors, which
 * skip it.
 */
#include "core/Logger.h"

#include "engine/base/Log.h"
#include "engine/base/Single.h"

namespace VFramework::Core {
namespace {

// A type private to this file, so that its Single cannot be shared by other code.
struct Switch {
    bool isOn = true;
};

}  // namespace

bool Logger::EnableLog() {
    return Engine::Single<Switch>().isOn;
}

void Logger::SetEnableLog(bool enable) {
    Engine::Single<Switch>().isOn = enable;
}

void Logger::Log(std::string_view info) {
    if (EnableLog()) Engine::Log::Info(info);
}

void Logger::LogWarning(std::string_view info) {
    if (EnableLog()) Engine::Log::Warning(info);
}

void Logger::LogError(std::string_view info) {
    Engine::Log::Error(info);
}

}  // namespace VFramework::Core
