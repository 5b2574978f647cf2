/*
 * Loads the game's config tables from JSON through ConfigMgr and ConfigHelper, and checks how
 * rows, missing files and malformed text are treated. A test first lays its own text over a table,
 * then mounts the shipped assets, then loads. The overlay wins over the shipped table of the same
 * name, and all other tables come from the shipped set.
 */
#include "game/config/ConfigMgr.h"

#include "framework/config/ConfigHelper.h"
#include "tests/support/ShippedAssets.h"

namespace HotFix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ConfigLoad : public testing::Test {
protected:
    void Replace(const std::string& table, std::string_view text) {
        app.Overlay("Configs/Config0/" + table + ".json", text);
    }
    // Await passes on an exception from the load, which the tests below rely on.
    void LoadAll() { app.Await(ConfigMgr::Instance().LoadAll()); }

    Testing::TestApp app;
};

TEST_F(ConfigLoad, RowsKeepTheFilesOrderAndMissingColumnsReadAsZero) {
    // The order 10, 3, 2 is neither numeric (2, 3, 10) nor that of text (10, 2, 3), so only file
    // order can produce it. The unknown column is ignored.
    Replace("TSound", R"({"10": {"ID": 10, "Volume": 0.5, "Unknown": 1}, "3": {"ID": 3}, "2": {"ID": 2}})");
    Testing::LoadShippedAssets(app);
    LoadAll();

    IntList ids;
    for (const TSound& row : Config().cfgTSound) ids.push_back(row.ID);
    EXPECT_THAT(ids, ElementsAre(10, 3, 2));
    EXPECT_EQ(Config().cfgTSound.At(10).Volume, 0.5f);
    EXPECT_EQ(Config().cfgTSound.At("3").SoundName, "");
    EXPECT_EQ(Config().cfgTSound.Find(4), nullptr);

    // Counts the shipped rows, so this number has to change along with that table.
    EXPECT_EQ(Config().cfgTChallengeLevel.Count(), 366);
    EXPECT_TRUE(Config().cfgTConstant.PayUserNoRV);
    EXPECT_FALSE(Config().cfgTWeeklyTask.Empty());
}

TEST_F(ConfigLoad, ALevelThatLacksAFileReadsThatOfLevelZeroAndAnEmptyFileIsNoValue) {
    Replace("TConstant", R"({"DefaultCoin": 7})");
    Replace("TBundleConstant", "");
    Testing::LoadShippedAssets(app);
    // The extra parentheses keep the macro from splitting its arguments at the template's comma.
    // Level 3 has no file of its own, so the 7 comes from Config0.
    EXPECT_EQ((ConfigHelper::LoadSyncConfig<TConstant, TConstant>("3").value().DefaultCoin), 7);
    EXPECT_FALSE(app.Await(ConfigHelper::LoadAsyncConfig<TBundleConstant, TBundleConstant>()));
}

TEST_F(ConfigLoad, AMalformedTableEndsTheLoadThereAndIsNamed) {
    // Each text goes with a part of the message it must cause. The array is valid JSON of the
    // wrong shape, and the last case names both the row and the column.
    const std::pair<const char*, const char*> cases[]{{"", "parse error"},
                                                      {"{\"1\": ", "parse error"},
                                                      {"[]", "object"},
                                                      {R"({"7": {"BuffParam": 1}})", "row 7: BuffParam"}};
    for (const auto& [text, cause] : cases) {
        // Starts afresh for each case, because the checks below tell loaded tables from unloaded
        // ones by whether they are empty.
        app.Restart();
        Replace("TBuff", text);
        Testing::LoadShippedAssets(app);
        EXPECT_THAT([&] { LoadAll(); },
                    ThrowsMessage<std::exception>(AllOf(HasSubstr("TBuff.json"), HasSubstr(cause))));
        // Tables load one after another: the one before TBuff keeps its rows, and the one after it
        // was not reached.
        EXPECT_FALSE(Config().cfgTBalloonUnlock.Empty());
        EXPECT_TRUE(Config().cfgTBundleActivity.Empty());
    }
}

TEST_F(ConfigLoad, AMissingTableIsNamed) {
    Replace("TActivity", "{}");  // Without the bundles, this is the only table there is.
    EXPECT_THAT([&] { LoadAll(); }, ThrowsMessage<std::exception>(HasSubstr("TActivityConstant.json is missing")));
    app.TakeErrors();
}

}  // namespace
}  // namespace HotFix
