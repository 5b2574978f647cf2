// The built content against the real engine: the builder cannot know which components and fields exist.
#include "core/bundles/AssetBundleConst.h"
#include "core/bundles/AssetBundleUtils.h"
#include "core/resources/ResourceManager.h"
#include "core/ui/UIRoot.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"
#include "tests/support/ShippedAssets.h"

namespace {

using namespace Engine;
using namespace VFramework::Core;

TEST(Content, EveryTemplateLoads) {
    Testing::TestApp app;
    Testing::LoadShippedAssets(app);
    const auto list = Files::Read(AssetBundleConst::StreamingAbAssetFile());
    int templates = 0;
    for (const auto& [name, bundle] : AssetBundleUtils::DecodeStringPair(list.value())) {
        for (const std::string& file : bundle.IncludeFiles) {
            // The list has no extensions, and only loading a bundle's first asset shows what else it holds.
            if (file == bundle.IncludeFiles.front() && name != "GameRes") ResourceManager::LoadAssetSync<Asset>(file);
            if (!Assets::Exists(file + ".prefab")) continue;
            EXPECT_TRUE(ResourceManager::LoadAssetSync<Template>(file + ".prefab")) << file;
            ++templates;
        }
    }
    EXPECT_GT(templates, 0);
}

// A dialog's opening ends with its content at the origin, so content placed elsewhere would jump; its closing moves it
// up by 2000, which must take it off the screen.
TEST(Content, EveryDialogRestsWhereItsAnimationsEnd) {
    constexpr float kMovedOutY = 2000, kCanvasHeight = 1920;
    Testing::TestApp app;
    Testing::LoadShippedAssets(app);
    const Ref<Node> canvas = UIRoot::Create()->UIRootMiddle;
    const auto list = Files::Read(AssetBundleConst::StreamingAbAssetFile());
    int dialogs = 0;
    for (const auto& [name, bundle] : AssetBundleUtils::DecodeStringPair(list.value())) {
        for (const std::string& file : bundle.IncludeFiles) {
            if (file == bundle.IncludeFiles.front() && name != "GameRes") ResourceManager::LoadAssetSync<Asset>(file);
            if (!file.starts_with("Prefabs/UI/UIDialog/") || !Assets::Exists(file + ".prefab")) continue;
            const Ref<Node> root = ResourceManager::LoadAssetSync<Template>(file + ".prefab")->Instantiate(canvas);
            if (const Ref<Node> content = root->Find("Root/Content")) {
                EXPECT_EQ(content->LocalPosition(), Vec3(0)) << file;
                // Moved out, it must clear the top of the design canvas.
                EXPECT_GT(kMovedOutY - content->Size().y * content->Pivot().y, kCanvasHeight / 2) << file;
                ++dialogs;
            }
            Destroy(root);
        }
    }
    EXPECT_GT(dialogs, 0);
    app.TakeErrors();  // Texts bound without the language table.
}

struct KitScreen {
    std::string name;
    std::string greenNode;

    friend void PrintTo(const KitScreen& screen, std::ostream* out) { *out << screen.name; }
};

class Kit : public testing::TestWithParam<KitScreen> {};

// Leaves each picture in build/gallery/, to be looked at after a change to the kit.
TEST_P(Kit, DrawsItsReferenceScreen) {
    Testing::TestApp app({.screenWidth = 810, .screenHeight = 1440});
    Testing::LoadShippedAssets(app);
    const auto assets = App::Options().assetsFolder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets / "Fixtures")) {
        if (!file.is_regular_file()) continue;
        app.Overlay(file.path().lexically_relative(assets / "Fixtures"), Files::Read(file).value());
    }

    const auto fixture = Assets::Load<Template>("Fixtures/" + GetParam().name + ".prefab");
    const auto screen = fixture->Instantiate(UIRoot::Create()->UIRootMiddle);
    app.Frames(2);
    const Bitmap picture = Renderer::Instance().Capture();
    std::filesystem::create_directories(assets.parent_path() / "gallery");
    picture.SavePng(assets.parent_path() / "gallery" / (GetParam().name + ".png"));

    for (const auto& text : screen->GetComponentsInChildren<Text>()) {
        EXPECT_FALSE(text->Overflows()) << text->GetNode()->Path();
    }
    const Rect green = RectUtility::ScreenRect(*screen->Find("Root/Content/" + GetParam().greenNode));
    const Color face = picture.At(RoundToInt(green.Max().x) - 20, picture.height - RoundToInt(green.Center().y));
    EXPECT_GT(face.g, std::max(face.r, face.b) + 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Content, Kit,
                         testing::Values(KitScreen{"KitDialog", "uiBtnPlay"},
                                         KitScreen{"KitPage", "Ranks/Viewport/Content/Rank3"},
                                         KitScreen{"KitParts", "uiBtnPlayOn"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
