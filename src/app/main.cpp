#include "app/Launch.h"
#include "app/desktop/StandIns.h"
#include "app/desktop/Window.h"
#include "engine/App.h"
#include "engine/storage/Prefs.h"

namespace {

std::filesystem::path DataFolder() {
    const auto folderIn = [](const char* variable) -> std::filesystem::path {
        const char* value = std::getenv(variable);
        return value ? value : "";
    };
    // An unset variable gives an empty path, which is not absolute, so it falls back to the home
    // folder just as a relative one does.
    const auto shared = folderIn("XDG_DATA_HOME");
    return (shared.is_absolute() ? shared : folderIn("HOME") / ".local/share") / "skyburst";
}

}  // namespace

int main() try {
    std::filesystem::create_directories(DataFolder());
    Engine::App app({.dataFolder = DataFolder()});
    Engine::Prefs::Open();
    Desktop::Window window(app, "Skyburst");
    Desktop::InstallStandIns(Desktop::Mode::Player);
    Skyburst::Launch();
    window.Run();
    return EXIT_SUCCESS;
} catch (const Engine::DataFolderInUse&) {
    fmt::print(stderr, "Skyburst is already running on the save in {}.\n", DataFolder().string());
    return EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "Skyburst cannot run: {}\n", failure.what());
    return EXIT_FAILURE;
}
