/*
 * Feeds version numbers and bundle lists to the decoders, then writes a shipped and a downloaded
 * set side by side and checks which of them supplies each file. The manifest is chosen by the
 * version of the whole set, but each bundle by its own entry. A downloaded set that cannot be read
 * is logged and ignored, while a shipped one throws.
 */
#include "core/bundles/AssetBundleVersion.h"

#include "core/bundles/AssetBundleConst.h"
#include "core/bundles/AssetBundleUtils.h"
#include "engine/storage/Files.h"
#include "tests/support/TestApp.h"

namespace VFramework::Core {
namespace {

using namespace AssetBundleConst;
using namespace AssetBundleUtils;
using namespace testing;

TEST(BundleFormats, Versions) {
    // Empty text means version 0, whereas a lone blank is an error. Blanks around a number are
    // ignored, and the last bad value is too large for 64 bits.
    EXPECT_EQ(DecodeVersion(""), 0);
    EXPECT_EQ(DecodeVersion("  42\n"), 42);
    for (const char* bad : {"4x", " ", "99999999999999999999"})
        EXPECT_THROW(DecodeVersion(bad), BundleFormatError) << bad;
}

TEST(BundleFormats, AListSkipsBadLinesAndIsWrittenBackWithoutUnknownDigests) {
    // The fields are name, digest, a number that may exceed 32 bits, version, and files parted by
    // ",,"; what follows them is dropped. Lines with too few fields or with a name that is empty,
    // absolute, has a backslash or a ".." step are skipped. The name "sub/a..b" stays, because its
    // dots are only part of a name.
    const BundleList list = DecodeStringPair(
        "z|m1|10|3|A/x,,A/y|extra\r\n\nshort|m|1\n"
        "../up|m|1|1|\n/root|m|1|1|\na\\b|m|1|1|\na/../b|m|1|1|\n|m|1|1|\n"
        "sub/a..b|m2|5000000000|1|\nunknown||1|1|B\n");
    EXPECT_THAT(list.Keys(), ElementsAre("z", "sub/a..b", "unknown"));
    EXPECT_THAT(list.at("z").IncludeFiles, ElementsAre("A/x", "A/y"));
    EXPECT_EQ(EncodeStringPair(list), "z|m1|10|3|A/x,,A/y\nsub/a..b|m2|5000000000|1|\n");
}

struct VersionTest : Test {
    // Overwrites all four files and loads again into the one shared instance, so a reference from
    // an earlier call shows the new state.
    AssetBundleVersion& Load(const char* shippedVersion, const char* shippedList, const char* version,
                             const char* list) {
        Files::Write(StreamingVersionFile(), shippedVersion);
        Files::Write(StreamingAbAssetFile(), shippedList);
        Files::Write(PersistentVersionFile(), version);
        Files::Write(PersistentAbAssetFile(), list);
        app.Await(AssetBundleVersion::Instance().LoadVersion());
        return AssetBundleVersion::Instance();
    }

    Testing::TempFolder shipped;
    Testing::TestApp app{{.assetsFolder = shipped.Path()}};
};

TEST_F(VersionTest, TheDownloadedManifestCountsOnlyWhenItsSetIsNewerAndListsIt) {
    // Version 6 beats 5 and the list names GameRes, so the downloaded manifest counts. An equal
    // version or a list without that entry leaves the shipped one in use.
    EXPECT_EQ(Load("5", "", "6", "GameRes|m|1|1|").GetAssetManifestFile(), PersistentManifestFile());
    EXPECT_EQ(Load("5", "", "5", "GameRes|m|1|1|").GetAssetManifestFile(), StreamingManifestFile());
    EXPECT_EQ(Load("5", "", "6", "other|m|1|1|").GetAssetManifestFile(), StreamingManifestFile());
}

TEST_F(VersionTest, ADownloadedBundleIsUsedWhenItIsNewerAndDifferentWhateverItsSetsVersion) {
    // The downloaded set as a whole is older, 2 against 9, yet newer wins with 4 over 3 and
    // another digest. The bundle same has an equal digest, older has 2 against 3, tie has 3
    // against 3, and noDigest cannot be compared.
    auto& version = Load("9", "newer|x|1|3|\nsame|x|1|3|\nolder|x|1|3|\ntie|x|1|3|", "2",
                         "newer|y|1|4|\nsame|x|1|4|\nolder|y|1|2|\ntie|y|1|3|\nadded|y|1|1|\nnoDigest||1|1|");
    for (const std::string name : {"newer", "added"}) {
        EXPECT_EQ(version.GetAssetBundlePath(name), PersistentABPath() + "/" + name);
    }
    for (const std::string name : {"same", "older", "tie", "noDigest", "unknown"}) {
        EXPECT_EQ(version.GetAssetBundlePath(name), StreamingABPath() + "/" + name);
    }
    // The digest comes from the downloaded entry even though the path of this bundle is the
    // shipped one.
    EXPECT_EQ(version.GetBundleLastestMD5("tie"), "y");
    EXPECT_EQ(version.GetBundleLastestVersion("older"), 3);
    EXPECT_EQ(version.LastestAssetVersion(), 9);
}

TEST_F(VersionTest, AnUnreadableDownloadedSetCountsAsMissingButAShippedOneFails) {
    // A version that is no number, a number field that is none, and a name listed twice. Each
    // spoils the whole set, so even the well-formed entry a is gone.
    const std::pair<const char*, const char*> unreadable[] = {
        {"x", "a|m|1|2|"}, {"7", "a|m|1|2|\nb|m|big|2|"}, {"7", "a|m|1|2|\na|m|1|2|"}};
    for (const auto& [number, list] : unreadable) {
        const AssetBundleVersion& version = Load("1", "", number, list);
        EXPECT_EQ(version.LastestAssetVersion(), 1);
        EXPECT_EQ(version.GetLastestBundle("a"), nullptr);
        EXPECT_THAT(app.TakeErrors(), SizeIs(1));
        EXPECT_THROW(Load(number, list, "", ""), BundleFormatError);
    }
}

}  // namespace
}  // namespace VFramework::Core
