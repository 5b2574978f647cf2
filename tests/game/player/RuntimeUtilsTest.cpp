/*
 * Checks the helpers that lead the player between screens and sort players into groups. The tests
 * set the user record, the tables or the fake phone, call the helper, and compare its answer or
 * the screens recorded so far. Some helpers work out their answer once and keep it, so the parse
 * or init call has to be repeated after each change of input.
 */
#include "core/ui/UIRoot.h"
#include "game/player/TokenGeneratorUtils.h"
#include "tests/game/player/PlayerTest.h"

namespace HotFix {
namespace {

using Runtime = PlayerTest;

TEST_F(Runtime, TheRoadIntoALevel) {
    using enum BoosterDialogSource;
    RuntimeUtils::OpenBooster(1, LevelType::Main, Home);
    RuntimeUtils::OpenBooster(1, LevelType::Main, Revive);
    // Only the first call opened a level and paid a life, from 4 to 3. The picker shown by the
    // second call costs nothing.
    EXPECT_EQ(HeartDataModel::Instance().HeartCount(), 3);
    DB::User().Level = Config().cfgTConstant.LevelBoosterPopupUnlockLevel;
    RuntimeUtils::OpenBooster(10302, LevelType::Challenge, Challenge);
    RuntimeUtils::OpenBooster(10302, LevelType::Challenge, NextLevel);
    EXPECT_THAT(TakeShown(), ElementsAre("level main", "picker main", "picker challenge", "picker complate"));
    EXPECT_EQ(RuntimeUtils::LevelType(), LevelType::Challenge);

    int replays = 0;
    // With three lives left, three calls succeed and announce a replay of level 7 without opening
    // a level screen. The fourth finds no life, shows the hearts screen and returns false, which
    // ends the loop.
    Global::AddEventListener(RuntimeUtils::GameReplay,
                             [&](const BaseEvent& event) { replays += event.As<StartGameEventParam>().Level == 7; });
    while (RuntimeUtils::PlayGame(BoosterViewParam::Build({.Level = 7}, Revive))) continue;
    EXPECT_EQ(replays, 3);
    EXPECT_THAT(TakeShown(), ElementsAre("hearts"));
}

TEST_F(Runtime, TheFirstDifferingNumberOfTheInstallVersionDecidesWhoIsNew) {
    // Parts compare as numbers from left to right against 1.4: in "1.12.1" 12 beats 4, and in
    // "2.0.0" the 2 decides before the 0 is looked at. "1" runs out without a difference and
    // counts as new, whereas an unreadable part or an empty text does not.
    const std::pair<const char*, bool> cases[]{{"1.4.0", true}, {"1.12.1", true}, {"1.10", true}, {"2.0.0", true},
                                               {"1", true},     {"1.3.9", false}, {"0.9", false}, {"1.x", false},
                                               {"", false},     {"0", false}};
    for (const auto& [version, isNew] : cases) {
        DB::User().SetupAppVer = version;
        RuntimeUtils::ParseUserIsNewUser();
        EXPECT_EQ(RuntimeUtils::IsNewUser(), isNew) << version;
    }
}

TEST_F(Runtime, TheTestGroupHasItsOwnShapesAndDifficultyStep) {
    ConfigMgr::Instance().cfgTConstant.AbTestRate = 50;
    ConfigMgr::Instance().cfgTConstant.DynamicDifficultyNegativeSubValue = {1, 2};
    const std::string shape = Config().cfgTLevel.At(2).LevelShapID;
    // A label below the rate puts the player in the test group: 49 is in, 50 is not.
    DB::User().UserGrayLabel = 50;
    EXPECT_EQ(RuntimeUtils::GetLevelShapePath(shape), "Levels/" + shape + ".json");
    EXPECT_EQ(RuntimeUtils::GetDynamicDifficultyNegativeSubValue(), 1);
    DB::User().UserGrayLabel = 49;
    // A shape name that is not known falls back to the first level's shape, here in the test
    // group's folder.
    EXPECT_EQ(RuntimeUtils::GetLevelShapePath("unknown"), "Levels_1/Level_00001.json");
    EXPECT_EQ(RuntimeUtils::GetDynamicDifficultyNegativeSubValue(), 2);
}

TEST_F(Runtime, TheNetworkTipComesAtTheFirstReportOnFocusAndAfterFiveOfflineWins) {
    // Asking also empties the list, so each number counts only the tips since the previous
    // question.
    const auto tips = [&] { return TakeShown().size(); };
    RuntimeUtils::InitNetworkStatusChange();
    phone->online = false;
    for (int report = 0; report < 2; ++report) Bridge::Reply(Shell::VHUtils::ObjectName, "OnNetworkStatus", "1");
    app.Frames();
    EXPECT_EQ(tips(), 1u);

    for (int win = 1; win <= 6; ++win) {
        Win();
        RuntimeUtils::CheckShowNetworkTips();
        // The fifth offline win brings the tip, and the sixth shows that it does not come again
        // right after.
        EXPECT_EQ(tips(), win == 5 ? 1u : 0u) << win;
    }

    // Silences exactly one check; the next one shows the tip again.
    RuntimeUtils::SetCloseWithNoNet();
    RuntimeUtils::CheckNetworkTips();
    EXPECT_EQ(tips(), 0u);
    RuntimeUtils::CheckNetworkTips();
    EXPECT_EQ(tips(), 1u);
    phone->online = true;
    RuntimeUtils::CheckNetworkTips();
    EXPECT_EQ(tips(), 0u);
}

TEST_F(Runtime, TheEventOpensWhenTheHeartHasReachedTheBanner) {
    // The fixture's start creates no UI root, and the flying heart needs one to hang from.
    UIRoot::Create();
    // This request leaves no entry in the list, neither now nor after the flight, so the two
    // entries at the end come from the flight alone.
    RuntimeUtils::ShowActivityView(EActivityType::Charts);
    const Task<> flight = RuntimeUtils::ShowGetInfiniteHeartEffect({1, 2, 0}, EActivityType::FireworkRush);
    app.Run(400ms);
    EXPECT_THAT(TakeShown(), IsEmpty());
    app.Await(flight);
    EXPECT_THAT(TakeShown(), ElementsAre("banner", "FireworkRush"));
    EXPECT_FALSE(UIRoot::Instance()->UIRootTop->Find("uiInfiniteHeart"));
}

TEST_F(Runtime, ACountryWithoutARowGetsTheNormalSwitches) {
    // Both switches of this row are the opposite of the normal ones, so either check tells which
    // row gave the answer.
    ConfigMgr::Instance().cfgTSystem.Put("JP", {"JP", 0, 1});
    for (const auto& [country, isOwnRow] : {std::pair{"JP", true}, {"DE", false}, {"", false}}) {
        phone->country = country;
        CountrySystemUtils::Init();
        EXPECT_EQ(CountrySystemUtils::AdsWebLinkOpen(), isOwnRow) << country;
        EXPECT_EQ(CountrySystemUtils::HeartOpen(), !isOwnRow) << country;
    }
}

TEST_F(Runtime, TokensNeverRepeatAndPlayersGetNumberedNames) {
    std::set<std::int64_t> tokens;
    for (int batch = 0; batch < 3; ++batch) {
        for (int i = 0; i < 1500; ++i) tokens.insert(TokenGeneratorUtils::GetNewToken());
        // The second jump takes back the first, so the last batch is made at clock times already
        // used by the first one and must still differ from it.
        Clock::Jump(TimeSpan{batch == 0 ? 1000 : -1000});
    }
    EXPECT_EQ(tokens.size(), 4500u);

    ConfigMgr::Instance().cfgTActivityConstant.FakeNameRate = 100;
    const auto numbered = testing::MatchesRegex("Player[0-9]{5}");
    // The argument asks for the numbered form outright; without it, a rate of 100 selects the
    // other kind of name.
    EXPECT_THAT(TokenGeneratorUtils::NewPlayerName(true), numbered);
    EXPECT_THAT(TokenGeneratorUtils::NewPlayerName(), testing::Not(numbered));
}

}  // namespace
}  // namespace HotFix
