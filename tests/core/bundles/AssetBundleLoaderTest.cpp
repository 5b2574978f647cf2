/*
 * Writes a small set of bundles to disk, loads assets from it by path, and checks what is found,
 * which bundles stay loaded and how damaged files are reported. Bundle a needs b, and b needs c,
 * so loading from the first brings in all three. A test may change the set until it is written by
 * Start, which then reads the versions and after them the manifest. The loader is a single shared
 * instance, reached through the fixture.
 */
#include "core/bundles/AssetBundleLoader.h"

#include "core/bundles/AssetBundleConst.h"
#include "core/bundles/AssetBundleVersion.h"
#include "core/bundles/AssetLoadModule.h"
#include "tests/support/BundleSet.h"

namespace VFramework::Core {
namespace {

using namespace AssetBundleConst;
using namespace Testing;
using namespace testing;
using Engine::Ref;

// Gives a text for a null asset too, so a failed load shows up as a mismatch and not as a crash.
std::string TextOf(const Ref<Asset>& asset) {
    return asset ? asset.As<TextAsset>()->text : "(none)";
}

struct LoaderTest : Test {
    void Start() {
        set.WriteTo(shipped.Path());
        // The versions come first, because they decide whether a file is taken from the shipped or
        // the downloaded folder.
        app.Await(AssetBundleVersion::Instance().LoadVersion());
        ASSERT_TRUE(app.Await(AssetLoadModule::Load()));
    }

    // Joins the names of the loaded bundles: "bc" means that a is gone while b and c are still
    // held.
    std::string Loaded() {
        std::string names;
        for (const char* name : {"a", "b", "c"}) names += loader.IsBundleLoaded(name) ? name : "";
        return names;
    }

    BundleSet set{.bundles = {{"a", {{"A/First.json", "first"}}},
                              {"b", {{"B/Second.json", "second"}}},
                              {"c", {{"C/Third.json", "third"}}}},
                  .dependencies = {{"a", {"b"}}, {"b", {"c"}}}};
    TempFolder shipped;
    TestApp app{{.assetsFolder = shipped.Path()}};
    AssetBundleLoader& loader = AssetBundleLoader::Instance();
};

TEST_F(LoaderTest, FindsAPathWhateverItsCaseAndExtension) {
    // Without case and extension this is the same path as the one in bundle a, whose claim stands.
    set.bundles["z"] = {{"a/first.txt", "a later claim"}};
    Start();
    for (const char* path : {"A/First.json", "A/FIRST.JSON", "a/first"})
        EXPECT_EQ(TextOf(loader.LoadAssetSync(path)), "first");

    // Asking whether an asset exists logs nothing; only the two failed loads below leave an error.
    EXPECT_FALSE(loader.AssetExists("A/Other.json"));
    EXPECT_FALSE(loader.LoadAssetSync("A/Other.json"));
    EXPECT_FALSE(app.Await(loader.LoadAssetAsync("../Android/Ver.dis")));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("A/Other.json"), HasSubstr("../Android/Ver.dis")));
}

TEST_F(LoaderTest, OverlayFilesShadowBundledOnesAndAddNewOnes) {
    app.Overlay("A/First.json", "shadow");
    app.Overlay("New/Extra.json", "extra");
    Start();
    EXPECT_EQ(TextOf(loader.LoadAssetSync("A/First.json")), "shadow");
    EXPECT_EQ(TextOf(app.Await(loader.LoadAssetAsync("New/Extra.json"))), "extra");
}

TEST_F(LoaderTest, HoldersAreCountedThroughDependencies) {
    Start();
    loader.LoadAssetSync("A/First.json");
    loader.LoadAssetSync("B/Second.json");
    loader.UnloadRes("A/First.json", true);
    EXPECT_EQ(Loaded(), "abc");
    // The call before, with the path as it was loaded, let go of nothing. The lower-case name
    // without extension releases a, while b stays for the asset loaded from it directly and keeps
    // c.
    loader.UnloadRes("a/first");
    EXPECT_EQ(Loaded(), "bc");

    loader.LoadAssetSync("B/Second.json");
    // The second bundle's asset was loaded twice, yet one release frees b, and c along with it.
    loader.UnloadRes("b/second", true);
    EXPECT_EQ(Loaded(), "");
    EXPECT_FALSE(Assets::Exists("B/Second.json"));

    app.Await(loader.LoadAssetAsync("A/First.json"));
    EXPECT_EQ(Loaded(), "abc");
    loader.UnloadRes("a/first");
    EXPECT_EQ(Loaded(), "");
}

TEST_F(LoaderTest, ATruncatedBundleGivesOneErrorForAllWhoShareItsLoadAndIsTriedAgain) {
    Start();
    const std::string file = StreamingABPath() + "/c";
    std::filesystem::resize_file(file, 60);
    // Both loads begin before either is awaited, so they share one reading of the file and the
    // single error that comes of it.
    const auto first = loader.LoadAssetAsync("C/Third.json");
    const auto second = loader.LoadAssetAsync("C/Third.json");
    EXPECT_FALSE(app.Await(first));
    EXPECT_FALSE(app.Await(second));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(file)));

    // The whole file is back, and the same path now loads, so the failure was not remembered.
    set.WriteTo(shipped.Path());
    EXPECT_EQ(TextOf(app.Await(loader.LoadAssetAsync("C/Third.json"))), "third");
}

TEST_F(LoaderTest, AFlippedByteIsNoticed) {
    Start();
    const std::string file = StreamingABPath() + "/c";
    std::string bytes = Files::Read(file).value();
    // Keeps the length and the structure, so only a check of the contents can notice it. The at
    // call throws if the text is not found in the file.
    bytes.at(bytes.find("third")) = 'T';
    Files::Write(file, bytes);
    EXPECT_FALSE(loader.LoadAssetSync("C/Third.json"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr(file)));
}

// Takes the folder by value because a coroutine goes on after its caller's temporaries are gone; a
// reference could dangle after the first await.
Task<int64_t> FramesToLoad(std::string folder, int count) {
    const int64_t start = Time::FrameCount();
    for (int i = 0; i < count; ++i)
        co_await AssetBundleLoader::Instance().LoadAssetAsync(fmt::format("{}/{}.json", folder, i));
    co_return Time::FrameCount() - start;
}

TEST_F(LoaderTest, CheapLoadsShareAFrameAndCostlyOnesDoNot) {
    for (int i = 0; i < 43; ++i) set.bundles["small"][fmt::format("Small/{}.json", i)] = std::string(5'000, ' ');
    for (int i = 0; i < 3; ++i) set.bundles["large"][fmt::format("Large/{}.json", i)] = std::string(2'000'000, ' ');
    Start();
    // All 43 loads of 5,000 characters finish within one frame, while the three of 2,000,000 below
    // take a frame each.
    EXPECT_EQ(app.Await(FramesToLoad("Small", 43)), 1);
    EXPECT_EQ(app.Await(FramesToLoad("Large", 3)), 3);
}

TEST_F(LoaderTest, ABrokenDownloadedManifestCostsThreeRestartsAndThenTheShippedSetIsUsed) {
    set.WriteTo(shipped.Path());
    BundleSet circular = set;
    circular.version = 2;
    circular.bundles["a"]["A/First.json"] = "changed";
    // Closes the circle: a needs b, b needs c, and c needs a.
    circular.dependencies["c"] = {"a"};

    int restarts = 0;
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // Written again on every attempt, because a failed load deletes the downloaded folder.
        circular.WriteTo(app.DataFolder());
        app.Await(AssetBundleVersion::Instance().LoadVersion());
        // The first three attempts fail and call for a restart. The fourth logs the same error but
        // loads the shipped set and asks for none.
        EXPECT_EQ(app.Await(AssetLoadModule::Load([&] { ++restarts; })), attempt == 4);
        EXPECT_FALSE(std::filesystem::exists(PersistentDataPath()));
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("depends on itself")));
    }
    EXPECT_EQ(restarts, 3);
    // The downloaded set says "changed" here, so "first" can only come from the shipped one.
    EXPECT_EQ(TextOf(loader.LoadAssetSync("A/First.json")), "first");
}

}  // namespace
}  // namespace VFramework::Core
