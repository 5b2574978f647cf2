/*
 * Checks that saved values survive restarts, kills, unreadable files and a full disk. Changes
 * reach the file as frames go by, and a frame's changes must be kept together or not at all.
 * TestApp::Restart plays the part of a normal end and start, while OtherProcess forks a real
 * second process that can be killed in the middle of a write or hold the data folder. FullDisk
 * makes saving fail for as long as it exists.
 */
#include "engine/storage/Prefs.h"

#include <sys/wait.h>

#include <random>
#include <thread>

#include "engine/storage/Files.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestApp.h"

namespace Engine {
namespace {

using namespace Testing;
using namespace testing;

/// Another process that plays on a data folder, a frame after each `step`, until it is killed with this object.
class OtherProcess {
public:
    // Returns once the other process has finished its first frame, which it reports with one byte
    // through the pipe. Both tests build it while this process has no App of its own, so the fork
    // does not copy one.
    OtherProcess(const std::filesystem::path& dataFolder, void (*step)()) {
        std::array<int, 2> started{};
        if (pipe(started.data()) != 0 || (_id = fork()) < 0) throw std::runtime_error("cannot fork");
        // Does not return in the child, which would otherwise go on to run the rest of the test as
        // well.
        if (_id == 0) Play(dataFolder, step, started[1]);
        // With this end closed here, a child that dies early makes the read return 0 instead of
        // waiting for ever.
        close(started[1]);
        char byte = 0;
        EXPECT_EQ(read(started[0], &byte, 1), 1);
        close(started[0]);
    }
    ~OtherProcess() {
        kill(_id, SIGKILL);
        // Waits until the process is really gone, so that its files and locks are free for whoever
        // opens the folder next.
        waitpid(_id, nullptr, 0);
    }

private:
    // As it is noexcept, an exception ends the child at once and cannot unwind into its copy of
    // the test.
    [[noreturn]] static void Play(const std::filesystem::path& dataFolder, void (*step)(), int started) noexcept {
        App app({.dataFolder = dataFolder});
        for (int frame = 0;; ++frame) {
            step();
            app.Frame();
            if (frame == 0 && write(started, "!", 1) != 1) _exit(1);
        }
    }

    pid_t _id = 0;
};

TEST(Prefs, ValuesKeepTheirTypesAcrossARestart) {
    TestApp app;
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string awkward("'); DROP TABLE prefs; \0 气球", 30);
    Prefs::SetInt("int", INT_MIN);
    Prefs::SetFloat("float", 0.1f);
    Prefs::SetFloat("whole", 3);
    Prefs::SetString("digits", "12");
    Prefs::SetString("empty", "");
    Prefs::SetString(awkward, awkward);
    Prefs::SetInt("gone", 1);
    // Saves "gone" first, so that its deletion has to reach the file too.
    app.Frames();
    Prefs::Delete("gone");
    app.Restart();

    EXPECT_EQ(Prefs::GetInt("int"), INT_MIN);
    EXPECT_EQ(Prefs::GetFloat("float"), 0.1f);
    // Compared as a PrefValue: a whole float must not come back as an int. Likewise "12" stays a
    // string, and GetInt gives the fallback for it.
    EXPECT_EQ(Prefs::Get("whole"), PrefValue(3.0f));
    EXPECT_EQ(Prefs::GetString("digits"), "12");
    EXPECT_EQ(Prefs::GetInt("digits", -1), -1);
    EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");
    EXPECT_EQ(Prefs::GetString(awkward), awkward);
    EXPECT_FALSE(Prefs::Has("gone"));
}

TEST(Prefs, AKillAtAnyInstantLeavesAWholeFrame) {
    const TempFolder folder;
    // Three writes that belong together: coins stay the negative of goods, and the receipt ends in
    // the new count of goods. The 10,000 letters make the write longer, so that a kill can fall
    // within it.
    const auto buy = [] {
        Prefs::SetInt("coins", Prefs::GetInt("coins") - 1);
        Prefs::SetString("receipt", std::string(10'000, 'x') + std::to_string(Prefs::GetInt("goods") + 1));
        Prefs::SetInt("goods", Prefs::GetInt("goods") + 1);
    };
    std::mt19937 chance(1);
    int goodsBefore = 0;
    for (int round = 0; round < 200; ++round) {
        {
            const OtherProcess game(folder.Path(), buy);
            // Up to 3 ms after the first frame, from a fixed seed.
            std::this_thread::sleep_for(std::chrono::microseconds(chance() % 3000));
        }
        const TestApp app({.dataFolder = folder.Path()});
        const int goods = Prefs::GetInt("goods");
        ASSERT_EQ(Prefs::GetInt("coins"), -goods);
        ASSERT_EQ(Prefs::GetString("receipt").substr(10'000), std::to_string(goods));
        // The exchange stores this round's count and hands back the last one. Each round finishes
        // at least one frame, so the count must rise.
        ASSERT_GT(goods, std::exchange(goodsBefore, goods)) << "a finished frame was lost";
    }
}

TEST(Prefs, ASecondCopyIsRefusedUntilTheFirstEnds) {
    const TempFolder folder;
    std::optional<OtherProcess> first(std::in_place, folder.Path(), &Prefs::Open);
    const TestApp app({.dataFolder = folder.Path()});
    // The same App succeeds after the other process is killed, so a refusal is not remembered.
    EXPECT_THROW(Prefs::Open(), DataFolderInUse);
    first.reset();
    EXPECT_NO_THROW(Prefs::Open());
}

TEST(Prefs, EachUnreadableFileIsSetAside) {
    TestApp app;
    for (const char* garbage : {"this is no database", "and neither is this"}) {
        app.Restart();
        // Written after the restart, whose save would otherwise replace it, and before the first
        // use of Prefs, which opens the file.
        Files::Write(app.DataFolder() / "prefs.db", garbage);
        EXPECT_FALSE(Prefs::Has("coins"));
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("prefs.db")));
        Prefs::SetInt("coins", 5);
    }
    app.Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
    // Numbered names keep the second file from replacing the first.
    EXPECT_EQ(Files::Read(app.DataFolder() / "prefs.db.unreadable-1"), "this is no database");
    EXPECT_EQ(Files::Read(app.DataFolder() / "prefs.db.unreadable-2"), "and neither is this");
}

TEST(Prefs, AFullDiskIsLoggedOnceAndTheWriteTriedAgain) {
    TestApp app;
    for (const int coins : {1, 2}) {  // first with no save yet, then with one
        {
            const FullDisk full;
            Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
            // Time enough for further tries, yet just one error may be logged.
            app.Run(3s);
        }
        EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("Cannot save")));
        app.Run(2s);
        {
            // Closing the App may save as well. With the disk full again, the value read below can
            // only come from the retry in the 2 s before.
            const FullDisk soThatOnlyTheRetryCanHaveSaved;
            app.Restart();
        }
        EXPECT_EQ(Prefs::GetInt("coins"), coins);
    }
}

}  // namespace
}  // namespace Engine
