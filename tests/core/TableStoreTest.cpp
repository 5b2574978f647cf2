/*
 * Stores a table's fields as preferences, restarts the app and checks what comes back. Each field
 * has a key made of the table's and its own name, such as "Sample.count", and keeps its default
 * when nothing usable is stored there. Restarting creates the table anew and moves the fixture's
 * pointer to it, so tests go through that pointer. The later tests separate edits in memory from
 * saved ones, and show how a field's policy steers the sweeps over all tables.
 */
#include "core/db/DBList.h"
#include "core/db/DBServlet.h"
#include "tests/support/TestApp.h"

namespace VFramework::Core {
namespace {

using namespace Engine;
using testing::ElementsAre;

struct Spot {
    RECORD(Spot);
    FIELD(int, X, 1);
    FIELD(std::string, Label);
};

struct Sample : DBTable {
    Stored<int> Count{this, "count", 7};
    Stored<float> Share{this, "share"};
    Stored<bool> Flag{this, "flag", true};
    Stored<std::string> Text{this, "text", "none"};
    Stored<std::int64_t> Ticks{this, "ticks", -1};
    Stored<double> Total{this, "total"};
    Stored<Spot> Place{this, "place"};
    StoredMap<int, std::int64_t> Times{this, "times", {{0, 5}}};
    DBList<int> List{this, "list"};
    // Store type None keeps this field out of the write sweep. Permanent, on the next one, lets a
    // value outlive the delete sweep. Local keeps a field from being copied by SetData.
    Stored<int> Scratch{this, "scratch", 0, DBValueType{DBStoreType::None, DBPutType::Local}};
    Stored<int> Kept{this, "kept", 0, DBValueType{DBStoreType::Permanent, DBPutType::Local}};
};

// Doubles of this size lie 128 apart, so this odd number would come back changed if it passed
// through one on its way to the file or back.
constexpr std::int64_t kBeyondDouble = 639'080'424'000'000'001;

class TableStore : public testing::Test {
protected:
    Sample* Restart() {
        // Lets a frame pass before the restart, so that saving left to the end of a frame still
        // takes place.
        app.Frames();
        app.Restart();
        Sample& loaded = DBServlet::I().Create<Sample>();
        DBServlet::I().LoadLocalData();
        return table = &loaded;
    }

    Testing::TestApp app;
    Sample* table = &DBServlet::I().Create<Sample>();
};

TEST_F(TableStore, EveryTypeSurvivesARestartInItsOwnEncoding) {
    table->Count += 5;
    table->Share = 0.25f;
    table->Flag = false;
    table->Text = "a \"quote\"";
    table->Ticks = kBeyondDouble;
    table->Total = 0.1;
    table->Place = {3, "here"};
    table->Times.Set(10, kBeyondDouble);
    table->Times.Set(2, -1);
    table->List.Add(3);
    table->List.Add(12);

    // Whole 64-bit numbers and doubles are stored as text, and a bool as 0 or 1. The map keeps the
    // order of insertion, hence 10 before 2.
    const std::pair<const char*, PrefValue> stored[]{
        {"Sample.count", 12},
        {"Sample.share", 0.25f},
        {"Sample.flag", 0},
        {"Sample.text", "a \"quote\""},
        {"Sample.ticks", "639080424000000001"},
        {"Sample.total", "0.1"},
        {"Sample.place", R"({"X":3,"Label":"here"})"},
        {"Sample.times", R"({"0":5,"10":639080424000000001,"2":-1})"},
        {"Sample.list", "[3,12]"},
    };
    for (const auto& [key, value] : stored) EXPECT_EQ(Prefs::Get(key), value) << key;

    Restart();
    EXPECT_EQ(table->Count, 12);
    EXPECT_EQ(table->Share, 0.25f);
    EXPECT_FALSE(table->Flag);
    EXPECT_EQ(table->Text(), "a \"quote\"");
    EXPECT_EQ(table->Ticks, kBeyondDouble);
    EXPECT_EQ(table->Total, 0.1);
    EXPECT_EQ(table->Place->Label, "here");
    EXPECT_THAT(table->Times->Keys(), ElementsAre(0, 10, 2));
    EXPECT_EQ(table->Times.ValueOr(10), kBeyondDouble);
    EXPECT_THAT(table->List.Get(), ElementsAre(3, 12));
}

TEST_F(TableStore, ADamagedValueLeavesItsDefaultAndTheOthersLoad) {
    // Covers empty text, a null, one bad key among good ones, a cut-off object and an element of
    // the wrong type. A partly readable map is dropped whole: key 1 is not taken over.
    for (const char* damaged : {"", "null", "{\"1\":2,\"x\":3}", "{\"1\":2,", "[\"a\"]"}) {
        for (const char* key : {"Sample.count", "Sample.ticks", "Sample.times", "Sample.list"}) {
            Prefs::SetString(key, damaged);
        }
        // Neither 0 nor 1. It loads as false, which differs from the default true and so shows
        // that the value was read.
        Prefs::SetInt("Sample.flag", 2);
        Prefs::SetInt("Sample.kept", 9);
        Restart();
        EXPECT_EQ(table->Count, 7) << damaged;
        EXPECT_EQ(table->Ticks, -1) << damaged;
        EXPECT_THAT(table->Times->Keys(), ElementsAre(0)) << damaged;
        EXPECT_EQ(table->List.Count(), 0) << damaged;
        EXPECT_FALSE(table->Flag);
        EXPECT_EQ(table->Kept, 9);
    }
}

TEST_F(TableStore, EditsInPlaceWaitForTheNextSave) {
    // Editing in place and adding with false change only the memory, which is why neither key
    // exists yet below.
    table->Times.Edit()[4] = 8;
    table->List.Add(1, false);
    // The list holds one element, so index 1 is already past its end.
    EXPECT_THROW(table->List.RemoveAt(1), std::out_of_range);
    EXPECT_THROW(table->List.Set(-1, 0), std::out_of_range);
    EXPECT_FALSE(Prefs::Has("Sample.times") || Prefs::Has("Sample.list"));

    // Assigning the map to itself changes nothing but saves the edit. Likewise, removing the
    // absent 99 saves the list.
    table->Times = table->Times();
    table->List.Remove(99);
    EXPECT_EQ(Prefs::GetString("Sample.times"), R"({"0":5,"4":8})");
    EXPECT_EQ(Prefs::GetString("Sample.list"), "[1]");
    table->List.Clear();
    EXPECT_EQ(Prefs::GetString("Sample.list"), "[]");
}

TEST_F(TableStore, SweepsFollowEachFieldsPolicy) {
    table->Count = table->Scratch = table->Kept = 3;
    // Writes untouched fields as well, so the default "none" gets stored.
    DBServlet::I().WriteLocalDataAll();
    EXPECT_EQ(Prefs::GetString("Sample.text"), "none");
    EXPECT_FALSE(Prefs::Has("Sample.scratch"));

    // A table name can be taken only once. A second table of the same type needs a name of its
    // own, which also becomes the start of its keys.
    EXPECT_THROW(DBServlet::I().Create<Sample>(), std::invalid_argument);
    Sample& copy = DBServlet::I().Create<Sample>("Copy");
    copy.SetData(*table);
    EXPECT_EQ(copy.Count, 3);
    EXPECT_EQ(copy.Kept, 0);
    EXPECT_FALSE(Prefs::Has("Copy.count"));

    // Resets the memory only. The stored 3 is still there for ReadValue to bring back.
    DBServlet::I().InitLocalDataAll();
    EXPECT_EQ(table->Count, 7);
    table->ReadValue("count");
    // Works the other way round: the stored value goes and the memory keeps its 3, so the default
    // 7 shows only after the restart.
    DBServlet::I().DelLocalDataAll();
    EXPECT_EQ(table->Count, 3);
    EXPECT_EQ(Restart()->Count, 7);
    EXPECT_EQ(table->Kept, 3);
}

}  // namespace
}  // namespace VFramework::Core
