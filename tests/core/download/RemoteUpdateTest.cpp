/*
 * Runs complete updates against a local server and checks what was requested, which states were
 * reported and which version the game reads afterwards. Publishing sets up the server and may
 * spoil one file, starting points the settings at it, and the update then downloads into the app's
 * data folder. A server has to be published before the start, which needs its address. Most tests
 * end by reading the contents twice, before and after a restart, so a mixture of versions or a
 * state that lasts only in memory would show.
 */
#include <sys/wait.h>

#include "core/bundles/AssetBundleConst.h"
#include "core/bundles/AssetBundleVersion.h"
#include "core/bundles/AssetLoadModule.h"
#include "core/download/DownloadModule.h"
#include "core/resources/ResourceManager.h"
#include "core/settings/FrameworkSetting.h"
#include "engine/platform/Device.h"
#include "tests/support/BundleSet.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LoopbackServer.h"

namespace VFramework::Core {
namespace {

namespace fs = std::filesystem;
using namespace Testing;
using namespace testing;
using Engine::Ref;
using enum DownloadStatus;

using Fault = void (*)(httplib::Response& response, const std::string& body);

void NotFound(httplib::Response& response, const std::string&) {
    response.status = 404;
}
// Adds one byte, so the file arrives complete as far as the connection can tell but does not match
// the list.
void WrongBytes(httplib::Response& response, const std::string& body) {
    response.body = body + "!";
}

struct Recorder : IDownloadListener {
    void OnListener(DownloadStatus status, int64_t size, int64_t maxSize) override {
        // Merges repeats, so the list shows the order of the phases however often progress was
        // reported.
        if (statuses.empty() || statuses.back() != status) statuses.push_back(status);
        if (status == Downloading) done.push_back(size);
        if (status == Builder) total = maxSize;
    }

    std::vector<DownloadStatus> statuses;
    std::vector<int64_t> done;
    int64_t total = 0;
};

/// The bundles "a" and "b" change with every version and must never be seen in different ones; "c" never changes.
BundleSet SetOf(int version) {
    const std::string text = std::to_string(version);
    return {.version = version,
            .bundles = {{"a", {{"a.txt", text}}}, {"b", {{"b.txt", text}}}, {"c", {{"c.txt", "c"}}}}};
}

struct RemoteUpdate : Test {
    RemoteUpdate() { SetOf(1).WriteTo(shipped.Path()); }

    void Publish(const FileMap& published, std::string faultyFile = "", Fault fault = nullptr,
                 LoopbackServer::Security security = {}) {
        // The handler outlives this call and therefore copies the files and names. Only the fault
        // counter is reached through the fixture.
        const auto serve = [=, this, base = Base()](const httplib::Request& request, httplib::Response& response) {
            // The path comes without its query, so a request with a cache-busting query finds the
            // same file.
            const auto file = published.find(request.path.substr(base.size()));
            if (file == published.end()) return NotFound(response, "");
            if (file->first != faultyFile) return response.set_content(file->second, "text/plain");
            fault(response, file->second);
            ++faults;
        };
        server.emplace(serve, security);
    }

    static std::string Base() { return "/Android/" + Device::AppVersion() + "/"; }

    void Start(bool useRemote = true) {
        const FrameworkSetting setting{.GameAssetRemoteUrl = server->Url(), .UseRemoteAssetBundle = useRemote};
        // Laid down before the restart, so that the new run finds these settings.
        app.Overlay("FrameworkSetting.json", ToJson(setting).dump());
        app.Restart();
    }

    Task<> BeginUpdate() {
        // A new recorder for each update, so the states of an earlier one do not mix in.
        heard = Make<Recorder>();
        return DownloadModule::Download(heard);
    }

    void Update() {
        Start();
        app.Await(BeginUpdate());
    }

    /// What the game would run on now, and again after a start without the server: "22" for version 2 throughout.
    std::string Contents() {
        const auto read = [&] {
            EXPECT_TRUE(app.Await(AssetLoadModule::Load()));
            EXPECT_EQ(ResourceManager::LoadAssetSync<TextAsset>("c.txt")->text, "c");
            return ResourceManager::LoadAssetSync<TextAsset>("a.txt")->text +
                   ResourceManager::LoadAssetSync<TextAsset>("b.txt")->text;
        };
        const std::string now = read();
        // Drops the bundles already in memory, so the second reading has to come from the files.
        app.Restart();
        app.Await(AssetBundleVersion::Instance().LoadVersion());
        EXPECT_EQ(read(), now);
        return now;
    }

    /// Without the base, and with a cache-busting query cut down to its "?".
    std::vector<std::string> Requests() {
        std::vector<std::string> requests = server->TakeRequests();
        for (std::string& request : requests) {
            request.erase(0, Base().size());
            // Keeps the "?" and cuts what follows, which differs each time: "Ver.dis?t=5" becomes
            // "Ver.dis?", still distinct from a request without a query.
            if (const size_t query = request.find("?t="); query != request.npos) request.resize(query + 1);
        }
        return requests;
    }

    TempFolder shipped;
    TestApp app{{.assetsFolder = shipped.Path()}};
    // Atomic because the server counts on its own threads. It is declared before the server, so it
    // is still there while the server shuts down.
    std::atomic<int> faults = 0;
    std::optional<LoopbackServer> server;
    Ref<Recorder> heard;
};

TEST_F(RemoteUpdate, DownloadsOnlyWhatChangedShowsProgressAndIsUsedFromThenOn) {
    FileMap files = SetOf(2).Files(true);
    Publish(files);
    Update();
    // The unchanged bundle c is not fetched. The list and the version are fetched again after the
    // bundles, the version last.
    EXPECT_THAT(Requests(), ElementsAre("Ver.dis?", "ABAssetsInfo.dis?", "GameRes/GameRes_2", "GameRes/a_2",
                                        "GameRes/b_2", "ABAssetsInfo.dis?", "Ver.dis?"));
    EXPECT_THAT(heard->statuses,
                ElementsAre(Initialize, Network, Version, Ready, Building, Builder, Downloading, Finish));
    // The expected total is the size of the three fetched files plus 200, and progress has to end
    // within 100 of it.
    EXPECT_EQ(heard->total, std::ssize(files["GameRes/GameRes_2"] + files["GameRes/a_2"] + files["GameRes/b_2"]) + 200);
    EXPECT_TRUE(std::ranges::is_sorted(heard->done));
    EXPECT_GE(heard->done.back(), heard->total - 100);
    EXPECT_EQ(Contents(), "22");

    Update();
    // The version is now equal, so the second update ends after its first request.
    EXPECT_THAT(Requests(), ElementsAre("Ver.dis?"));
}

TEST_F(RemoteUpdate, StopsEarlyWithoutANewerVersionANetworkOrTheSwitch) {
    // An equal version, an older one, an empty answer and a web page in place of a number all end
    // the update after the version phase.
    for (const char* version : {"1", "0", "", "<html>"}) {
        Publish({{"Ver.dis", version}});
        Update();
        EXPECT_THAT(heard->statuses, ElementsAre(Initialize, Network, Version)) << version;
    }
    Publish(SetOf(2).Files(true));
    struct Offline : DeviceBackend {
        bool IsOnline() override { return false; }
    };
    Start();
    Device::Install(std::make_shared<Offline>());
    app.Await(BeginUpdate());
    Start(false);
    // Reports to the recorder of the offline attempt. Its list stays as it was, so with the switch
    // off no state is reported at all.
    app.Await(DownloadModule::Download(heard));
    EXPECT_THAT(heard->statuses, ElementsAre(Initialize, Network));
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(RemoteUpdate, ABundleThatNeverArrivesWholeEndsTheUpdateOnTheShippedSet) {
    for (const Fault fault : {NotFound, WrongBytes, LoopbackServer::CutOff}) {
        Publish(SetOf(2).Files(true), "GameRes/b_2", fault);
        Update();
        const auto requests = Requests();
        // Nine requests in all, six plain and three with a cache-busting query, stand against the
        // three logged errors.
        EXPECT_THAT(requests, Contains("GameRes/b_2").Times(6));
        EXPECT_THAT(requests, Contains("GameRes/b_2?").Times(3));
        EXPECT_THAT(std::span(heard->statuses).last(3), ElementsAre(ErrorFile, Error, Finish));
        EXPECT_THAT(app.TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("文件名:b, 设置的超时时间:240"))));
        EXPECT_FALSE(fs::exists(AssetBundleConst::PersistentABPath() + "/b"));
        // Although a arrived in version 2, the game reads both from version 1, because a new a
        // beside an old b would be a mixture.
        EXPECT_EQ(Contents(), "11");
    }
}

TEST_F(RemoteUpdate, AStalledServerIsGivenUpOn) {
    for (const char* file : {"Ver.dis", "GameRes/b_2"}) {
        FileMap files = SetOf(2).Files(true);
        files["Ver.dis"] = " 2";
        Publish(files, file, LoopbackServer::Stall);
        Start();
        const Task<> update = BeginUpdate();
        ASSERT_TRUE(app.RunUntil([&] {
            // Each time the server has stalled a request, the clock is put to sleep for 240
            // seconds, the time limit named in the error text above. The exchange resets the
            // counter, so one stall is not counted twice.
            if (faults.exchange(0) > 0) Clock::Sleep(TimeSpan::FromSeconds(240));
            return update.IsDone();
        }));
        EXPECT_THAT(app.TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("timeout"))));
        EXPECT_EQ(Contents(), "11");
    }
}

TEST_F(RemoteUpdate, WithoutAUsableListNothingIsWritten) {
    for (const char* list : {"", "<html>garbage</html>", "a|m|ten|2|a", "../x|m|1|2|x"}) {
        // An empty entry stands for a list the server answers with 404; the other lists are
        // delivered as they are.
        Publish({{"Ver.dis", "2"}, {"ABAssetsInfo.dis", list}}, *list ? "" : "ABAssetsInfo.dis", NotFound);
        Update();
        EXPECT_THAT(heard->statuses, ElementsAre(Initialize, Network, Version, Ready, Error, Finish)) << list;
        EXPECT_THAT(app.TakeErrors(), Not(IsEmpty()));
        // Not even the version may be written, or a later start could take the update for done.
        EXPECT_TRUE(fs::is_empty(app.DataFolder()));
        EXPECT_EQ(Contents(), "11");
    }
}

TEST_F(RemoteUpdate, ANameThatLeavesTheFolderIsSkipped) {
    FileMap files = SetOf(2).Files(true);
    // The line is added to a good list: it alone is skipped, and the other files still bring
    // version 2.
    files["ABAssetsInfo.dis"] += "../../evil||4|2|evil\n";
    Publish(files);
    Update();
    EXPECT_THAT(Requests(), Each(Not(HasSubstr("evil"))));
    EXPECT_FALSE(fs::exists(app.DataFolder() / "evil"));
    EXPECT_EQ(Contents(), "22");
}

TEST_F(RemoteUpdate, AnUntrustedServerIsNeverSpokenTo) {
    Publish(SetOf(2).Files(true), "", nullptr, LoopbackServer::Security::UntrustedCertificate);
    Update();
    // Three attempts fail while the connection is being set up, so no request ever reaches the
    // handler.
    EXPECT_THAT(app.TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("certificate"))));
    EXPECT_THAT(Requests(), IsEmpty());
    EXPECT_EQ(Contents(), "11");
}

TEST_F(RemoteUpdate, AFullDiskFailsTheFileAndLeavesTheLastUpdateInUse) {
    Publish(SetOf(2).Files(true));
    Update();
    Publish(SetOf(3).Files(true));
    Start();
    {
        // Lasts only for the update, so the reading that follows finds a disk that works again.
        const FullDisk full;
        app.Await(BeginUpdate());
    }
    EXPECT_THAT(app.TakeErrors(), AllOf(SizeIs(3), Each(HasSubstr("Cannot write"))));
    EXPECT_EQ(Contents(), "22");
}

TEST_F(RemoteUpdate, AKillInMidDownloadNeverMixesVersionsAndTheNextStartCompletesTheUpdate) {
    Publish(SetOf(2).Files(true));
    Update();
    Publish(SetOf(3).Files(true), "GameRes/b_3", LoopbackServer::Stall);
    // The child runs the game while the server's threads stay in this process, so the stall is
    // counted here and can be waited for.
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        Update();
        // Leaves without running destructors, which would otherwise delete the temporary folders
        // that the parent still uses.
        _exit(0);
    }
    // Waits up to 30 seconds for the stall, so the kill falls in the middle of the download and
    // not before it.
    for (int waited = 0; faults == 0 && waited < 3000; ++waited) std::this_thread::sleep_for(10ms);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    ASSERT_EQ(faults, 1);

    app.Restart();
    app.Await(AssetBundleVersion::Instance().LoadVersion());
    // Not "22": once the update has begun to replace files, the downloaded set is no longer whole,
    // and the game falls back to the shipped one.
    EXPECT_EQ(Contents(), "11");
    Publish(SetOf(3).Files(true));
    Update();
    EXPECT_EQ(Contents(), "33");
}

TEST_F(RemoteUpdate, BundlesRecordedBeforeAFailureAreNotFetchedAgain) {
    const auto withTwelveMore = [](int version) {
        BundleSet set = SetOf(version);
        // Names from a10 to a21 sort between a and b, so these bundles are due before the one that
        // fails.
        for (int i = 10; i < 22; ++i)
            set.bundles[fmt::format("a{}", i)] = {{fmt::format("{}.txt", i), std::to_string(version)}};
        return set.Files(true);
    };
    Publish(withTwelveMore(2));
    Update();
    Publish(withTwelveMore(3), "GameRes/b_3", NotFound);
    Update();
    // Retrying the faulty file does not fetch the ones that had already arrived a second time.
    EXPECT_THAT(Requests(), Contains("GameRes/a21_3").Times(1));
    EXPECT_THAT(app.TakeErrors(), SizeIs(3));

    // Of the fourteen that arrived, the first ten were written to the list.
    Publish(withTwelveMore(3));
    Update();
    // Fifteen files changed: the manifest, a, b and the twelve more. Ten are on record, which
    // leaves four that arrived unrecorded and b itself.
    EXPECT_THAT(Requests(), Contains(StartsWith("GameRes/")).Times(5));
    EXPECT_EQ(Contents(), "33");
}

}  // namespace
}  // namespace VFramework::Core
