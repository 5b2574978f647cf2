// Shows every balloon kind in a window. A game started from it plays on a save of its own, in the given folder.
#include "app/desktop/StandIns.h"
#include "app/desktop/Window.h"
#include "core/bundles/AssetBundleVersion.h"
#include "core/bundles/AssetLoadModule.h"
#include "core/resources/ResPathUtils.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "tools/balloon_test/BalloonTest.h"

namespace {

using namespace HotFix;

// The order matters: the version comes before the bundles, and the template is loaded only once
// the bundles are there. The component is added here in code, to the root of the new instance.
Task<> OpenScene() {
    co_await AssetBundleVersion::Instance().LoadVersion();
    if (!co_await AssetLoadModule::Load()) throw std::runtime_error("the bundles do not load");
    const auto scene =
        co_await ResourceManager::LoadAssetAsync<Template>(ResPathUtils::GetTemplatePath("BalloonGame/BalloonTest"));
    scene->Instantiate()->AddComponent<BalloonTest>();
}

}  // namespace

// The try covers the whole body, so a failure in any of these steps prints its message and gives a
// failing exit code. The window and the app are already destroyed when the handler runs.
int main(int argc, char** argv) try {
    if (argc != 2) throw std::runtime_error("usage: balloon_test DATA_FOLDER");
    std::filesystem::create_directories(argv[1]);
    Engine::App app({.dataFolder = argv[1]});
    Engine::Prefs::Open();
    Desktop::Window window(app, "Skyburst balloons");
    Desktop::InstallStandIns(Desktop::Mode::Player);
    // main cannot await this, so whatever is still loading goes on while the window runs.
    OpenScene();
    window.Run();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
}
