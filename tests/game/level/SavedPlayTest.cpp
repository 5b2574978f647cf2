/*
 * Checks when a running level is saved and what becomes of the save on the next start. Dealing a
 * level writes a save, later writes replace or clear it, and StartGame either resumes from it or
 * deals anew, which IsArchiveLevelData tells apart. The tests change the stored JSON between two
 * starts, or compare a full description of the game before and after a new control has loaded it.
 */
#include "tests/game/level/LevelTest.h"

namespace HotFix {
namespace {

class SavedPlay : public LevelTest {
protected:
    static std::string Saved() { return DB::User().ArchiveLevelData.ValueOr(0); }

    // Deals six balloons, lets the caller alter the save and starts the level again; the result
    // tells whether the save was used. Six balloons are expected either way, resumed or dealt
    // anew.
    bool ResumesWith(const std::function<void(Json&)>& change) {
        Start("AAABBB");
        Json save = Json::parse(Saved());
        change(save);
        // A change that turns the save into a string is stored as raw text. Dumping it would add
        // quotes and make broken JSON valid again.
        DB::User().WriteLevelArchiveData(0, save.is_string() ? save.get<std::string>() : save.dump());
        game->StartGame(Level, LevelType::Main);
        EXPECT_EQ(game->Layers.size(), 6);
        return game->IsArchiveLevelData;
    }
};

TEST_F(SavedPlay, EveryTapOfALargeLevelResumesToTheSameBoard) {
    game->StartGame(194, LevelType::Main);  // ice, vines, question marks and two changes of shape
    Restart();
    game->StartGame(194, LevelType::Main);
    EXPECT_EQ(game->TrackData.LevelType, "Continue");
    while (game->Layers.size() > 1) {
        ASSERT_TRUE(game->IsArchiveLevelData);
        // The control is new in each round, so it is put into play before the tap.
        game->ChangeGameStatus(GameStatus::Playing);
        const Ref<Balloon> balloon = game->GetHintBalloons().at(0);
        // Taps are made by hand here, so the vine on the partner has to be removed as part of the
        // move.
        if (const auto partner = balloon->BindVineBalloon()) partner->EliminateVinBalloon();
        game->AddBalloonToSlots(balloon);
        game->StarNum += 1;
        if (!game->SelectDeleteBalloons(balloon).empty()) game->CheckTotalBalloon();
        if (game->IsChangeBalloonShape) game->DoParseNewShape();
        game->WriteArchiveLevelData(false);

        const std::string before = Describe(*game);
        // The new control shares no state with the old one except what was stored, so an equal
        // description proves the save complete.
        game = Make<UIBalloonGameControl>();
        game->StartGame(194, LevelType::Main);
        ASSERT_EQ(Describe(*game), before);
    }
    EXPECT_NE(game->ShapeConfigId, game->LevelConfig.LevelShapID);
}

TEST_F(SavedPlay, ASaveOfAnotherVersionOrLevelIsPassedOverInSilence) {
    EXPECT_TRUE(ResumesWith([](Json&) {}));
    EXPECT_FALSE(ResumesWith([](Json& save) { save["AppVersion"] = "0.9"; }));
    EXPECT_FALSE(ResumesWith([](Json& save) { save["LastestAssetVersion"] = 77; }));
    EXPECT_FALSE(ResumesWith([](Json& save) { save["Level"] = 59; }));
    // A save whose balloons are all deleted has nothing left to play and is not resumed.
    EXPECT_FALSE(ResumesWith([](Json& save) {
        for (Json& balloon : save["Balloons"]) balloon["IsDelete"] = true;
    }));
}

TEST_F(SavedPlay, ACorruptSaveIsDroppedAndTheLevelDealtAnew) {
    // Each change breaks the save in one way: text cut short, a wrong type, a missing balloon that
    // leaves five, numbers out of range, a gift without contents, or a shape that does not belong
    // to the level. Each must log one error and lead to a new deal.
    const std::vector<std::function<void(Json&)>> faults{
        [](Json& save) { save = save.dump().substr(0, 200); },
        [](Json& save) { save["Balloons"] = 7; },
        [](Json& save) { save["Balloons"].erase(0); },
        [](Json& save) { save["Balloons"][0]["Layer"] = 2147483647; },
        [](Json& save) { save["Balloons"][0]["IceLayer"] = 99; },
        [](Json& save) { save["Balloons"][0]["BalloonType"] = GiftKind; },
        [](Json& save) { save["Time"] = 1e30; },
        [](Json& save) { save["ShapeConfigId"] = "../Prefabs/UI/Componet/uiStar"; },
        [](Json& save) {
            save["ShapeLevels"]["3"] = {{"ID", 1},
                                        {"LevelShapID", "elsewhere"},
                                        {"BalloonCount", 3},
                                        {"Scale", 1},
                                        {"AnchorPosOffset", {0, 0}}};
        },
    };
    for (const auto& fault : faults) {
        EXPECT_FALSE(ResumesWith(fault));
        EXPECT_THAT(app.TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("读取关卡数据出错")));
    }
}

TEST_F(SavedPlay, OnlyAWinnablePlayThatIsStillOpenIsSaved) {
    game->StartGame(1, LevelType::Main);
    game->StartGame(10101, LevelType::Challenge);
    // Neither start fills the main level's slot: level 1 is not saved, and the challenge keeps its
    // save separately, as the last check on it shows.
    EXPECT_EQ(Saved(), "");

    Start("AAABBB");
    const std::string dealt = Saved();
    // Two As, one C and three Bs cannot be cleared in triples, so this write is skipped and the
    // save from the deal stays. Once the level has failed, a write clears it.
    game->Layers[0]->ReplaceBalloon(Kind('C'));  // the magic stick, a third of the way through
    game->WriteArchiveLevelData(false);
    EXPECT_EQ(Saved(), dealt);
    game->ChangeGameStatus(GameStatus::Fail);
    game->WriteArchiveLevelData(false);
    EXPECT_EQ(Saved(), "");
    EXPECT_TRUE(LevelArchiveData::ReadArchiveData(LevelType::Challenge, 10101));

    DB::User().IsPayUser = true;
    Start("AAABBB");
    EXPECT_EQ(Saved(), "");
}

}  // namespace
}  // namespace HotFix
