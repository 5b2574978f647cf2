/*
 * Collects log lines through a sink and checks that switching the log off holds back plain,
 * warning and coloured lines, while errors still get through.
 */
#include "core/Logger.h"

#include "tests/support/TestApp.h"

namespace VFramework::Core {
namespace {

TEST(Logger, TheSwitchSilencesAllButErrors) {
    const Testing::TestApp app;
    std::vector<std::string> lines;
    Engine::Log::SetSink([&](Engine::Log::Level, std::string_view line) { lines.emplace_back(line); });

    Logger::LogMagenta("on from the start", true);
    Logger::SetEnableLog(false);
    Logger::Log("silent");
    Logger::LogWarning("silent");
    Logger::LogYellow("silent");
    Logger::LogError("error");
    EXPECT_THAT(lines, testing::ElementsAre("on from the start", "error"));
}

}  // namespace
}  // namespace VFramework::Core
