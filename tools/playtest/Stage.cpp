/*
 * Puts single templates on an otherwise empty interface and lets a script animate, switch, rewrite
 * or remove them. SetEmptyStage prepares the ground: it mounts the test fixtures, creates the
 * interface root that Show uses as the usual parent, and then awaits the bundle version, the
 * bundles and the texts in that order. Show returns the path of the new node, by which the other
 * commands can find it again. Each command runs frames before it returns, so that the next one
 * meets the scene after its change.
 */
#include "tools/playtest/Stage.h"

#include "core/bundles/AssetBundleVersion.h"
#include "core/bundles/AssetLoadModule.h"
#include "core/localization/LangMgr.h"
#include "core/resources/ResourceManager.h"
#include "core/ui/UIRoot.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/AssetBundle.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/ui/Text.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Nodes.h"

namespace Playtest {
namespace {

using namespace VFramework::Core;

/// What the content builder made for tests alone.
class Fixtures : public AssetSource {
public:
    bool Contains(const std::string& path) const override { return std::filesystem::is_regular_file(_folder / path); }
    // Throws when the file cannot be read, as value() then has nothing to give.
    std::string Read(const std::string& path) const override { return Files::Read(_folder / path).value(); }

private:
    // Fixed when the source is made, so the app's options must be set by then.
    std::filesystem::path _folder = App::Options().assetsFolder / "Fixtures";
};

// Fixtures are in no manifest, so nothing says which bundles their sprites are in.
void MountAllBundles() {
    for (const auto& entry : std::filesystem::directory_iterator(App::Options().assetsFolder / "Android/GameRes")) {
        AssetBundle::LoadFromFile(entry.path());
    }
}

Json Show(Driver& driver, const Arguments& arguments) {
    // "Shop" and "Shop.prefab" name the same template.
    const std::string path = arguments[0] + (arguments[0].ends_with(".prefab") ? "" : ".prefab");
    if (Make<Fixtures>()->Contains(path)) MountAllBundles();
    // What the mounted sources hold comes first, which is where the fixtures are found; the rest
    // is left to the resource manager.
    const auto source =
        Assets::Exists(path) ? Assets::Load<Template>(path) : ResourceManager::LoadAssetSync<Template>(path);
    if (!source) Fail("cannot load {}", path);
    const auto node =
        source->Instantiate(arguments.Count() > 1 ? RequireShown(arguments[1]) : UIRoot::Instance()->UIRootMiddle);
    // A template may be stored inactive, and the other commands find active nodes only.
    node->SetActive(true);
    driver.Frames(2);
    return node->Path();
}

Json Animate(Driver& driver, const Arguments& arguments) {
    const auto node = RequireShown(arguments[0]);
    const auto player = node->GetComponentInChildren<ClipPlayer>();
    // Checked before anything is changed, so a wrong clip name leaves the player as it was.
    if (!player || !player->HasClip(arguments[1])) Fail("{} has no clip {}", node->Path(), arguments[1]);
    player->SetEnabled(true);
    player->Begin(arguments[1], {});
    driver.Frames();
    // Does not wait for the end of the clip: the length lets the caller decide how long to wait.
    return player->ClipLength(arguments[1]);
}

Json Remove(Driver& driver, const Arguments& arguments) {
    Destroy(RequireShown(arguments[0]));
    driver.Frames();
    return nullptr;
}

Json Switch(Driver& driver, const Arguments& arguments) {
    // The node to switch is named by a path from an active one, because RequireShown does not find
    // a node that is off and so could not turn it on.
    RequireShown(arguments[0])->Require(arguments[1])->SetActive(arguments.Choice(2, {"off", "on"}));
    driver.Frames();
    return nullptr;
}

Json Write(Driver& driver, const Arguments& arguments) {
    RequireShown(arguments[0])->GetComponentInChildren<Text>()->SetText(arguments.From(1));
    driver.Frames();
    return nullptr;
}

const Command kCommands[]{
    {"show", "TEMPLATE [PARENT]", Show},    {"animate", "NODE CLIP", Animate}, {"remove", "NODE", Remove},
    {"switch", "NODE PATH on|off", Switch}, {"write", "NODE TEXT", Write},
};

}  // namespace

void SetEmptyStage(Driver& driver) {
    // Mounted here so that Show can load fixtures through Assets like other content.
    Assets::Mount(Make<Fixtures>());
    UIRoot::Create();
    driver.Await(AssetBundleVersion::Instance().LoadVersion());
    if (!driver.Await(AssetLoadModule::Load())) Fail("the bundles do not load");
    driver.Await(LangMgr::Instance().Load());
}

}  // namespace Playtest
