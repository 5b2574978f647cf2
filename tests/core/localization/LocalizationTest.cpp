/*
 * Checks how texts and font sizes follow the chosen language, using a one-row table and a device
 * that reports German. The fixture puts both in place before a test calls Load. Label then builds
 * a text with one extra component, and its authored text and size of 50 show whether that
 * component changed anything.
 */
#include "core/localization/LangMgr.h"
#include "core/localization/LanguageFont.h"
#include "core/localization/LanguageText.h"
#include "core/localization/Location.h"
#include "engine/platform/Device.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "tests/support/TestApp.h"

namespace VFramework::Core {
namespace {

constexpr char TablePath[] = "Configs/Config0/TLanguage.json";
constexpr int English = 10, French = 14, German = 15, Chinese = 6, Russian = 30;

struct GermanDevice : DeviceBackend {
    SystemLanguage Language() override { return SystemLanguage::German; }
};

class Localization : public testing::Test {
protected:
    Localization() {
        app.Overlay(TablePath, R"({"1": {"ID": "1", "EN": "Play", "DE": "Spielen", "RU": "Играть"}})");
        Device::Install(std::make_shared<GermanDevice>());
    }

    void Load() { app.Await(LangMgr::Instance().Load()); }
    static Ref<Text> Label(const std::string& component) {
        return Template::Parse("<Node><c.Text text='authored' fontSize='50'/>" + component + "</Node>")
            ->Instantiate()
            ->GetComponent<Text>();
    }

    Testing::TestApp app;
};

TEST_F(Localization, FollowsTheDeviceUntilAnotherLanguageIsChosen) {
    Load();
    LangMgr::Setlanguage(German);
    EXPECT_EQ(LangMgr::GetTxt("1"), "Spielen");
    // German is already in use through the device, so choosing it stores nothing. The later choice
    // of Russian is stored and found again after the restart.
    EXPECT_FALSE(Prefs::Has(LangMgr::LOCAL_KEY));

    // The row has no column for French or Chinese: French gives an empty text, while Chinese falls
    // back to the English one.
    for (const auto& [language, text] : {std::pair{French, ""}, {Chinese, "Play"}, {Russian, "Играть"}}) {
        LangMgr::Setlanguage(language);
        EXPECT_EQ(LangMgr::GetTxt("1"), text);
    }
    app.Restart();
    Load();
    EXPECT_EQ(LangMgr::GetTxt("1"), "Играть");
}

TEST_F(Localization, AnEmptyTableAnswersAsForAMissingId) {
    app.Overlay(TablePath, "");
    Load();
    EXPECT_EQ(LangMgr::GetTxt("1"), "");
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre("语言配置ID:1不存在"));
}

TEST_F(Localization, ALabelFollowsTheLanguageUntilItIsDestroyed) {
    Load();
    const auto label = Label("<c.LanguageText LanguageID='1' Suffix='!'/>");
    EXPECT_EQ(label->text, "Spielen!");
    label->GetComponent<LanguageText>()->SetText("7", "[", "]");
    // SetText shows the given string and replaces both affixes, but the label keeps ID 1, so the
    // next language change brings the table's word back between the new brackets.
    EXPECT_EQ(label->text, "[7]");
    LangMgr::Setlanguage(English);
    EXPECT_EQ(label->text, "[Play]");

    Destroy(label->GetComponent<LanguageText>());
    app.Frames();
    LangMgr::Setlanguage(Russian);
    EXPECT_EQ(label->text, "[Play]");
}

TEST_F(Localization, FontSizesAndTheOlderLabel) {
    Load();
    // No size is given for German, so the authored 50 stays.
    EXPECT_EQ(Label("<c.LanguageFont EN='70' RU='40'/>")->fontSize, 50);
    LangMgr::Setlanguage(Russian);
    EXPECT_EQ(Label("<c.LanguageFont EN='70' RU='40'/>")->fontSize, 40);

    const auto older = Label("<c.LocationText/>");
    EXPECT_EQ(older->text, "authored");
    Ref<LocationText> found;
    ASSERT_TRUE(LocationManager::TodoGetLocationTextByHashCode(std::hash<Ref<Text>>()(older), found));
    found->SetLanguageID(12, "!");
    // The table has no row 12, so this label shows the number, a mark for missing and the suffix.
    EXPECT_EQ(older->text, "12缺失!");
}

}  // namespace
}  // namespace VFramework::Core
