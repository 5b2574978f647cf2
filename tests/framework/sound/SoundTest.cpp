/*
 * Plays sounds and music through the shared SoundManager and watches the result from outside: the
 * ids handed out, the audio sources at work, and the number of children in the pool. The fixture
 * puts one half-second clip under four names, installs Lookup as the sound table, and calls Init
 * once the scene nodes stand. After that, time passes only through Frames, which advances the app
 * and then the manager. Clips load in the meantime, so a sound starts some frames after it was
 * asked for.
 */
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "framework/sound/SoundExtend.h"
#include "framework/sound/SoundManager.h"
#include "tests/support/TestApp.h"

namespace VFramework::HotFix {
namespace {

using namespace Engine;
using namespace testing;
using Engine::Ref;

enum Id { kPop = 1, kChime, kTune, kOtherTune, kMissing, kUnknown };

// kMissing has a row but no clip file, so its load fails after it was accepted. kUnknown has no
// row and is refused outright.
std::optional<SoundRow> Lookup(int id) {
    const std::map<int, SoundRow> rows{{kPop, {"pop.ogg"}},
                                       {kChime, {"chime.ogg", 0.5f, 0}},
                                       {kTune, {"tune.ogg"}},
                                       {kOtherTune, {"other.ogg"}},
                                       {kMissing, {"missing.ogg"}}};
    return rows.contains(id) ? std::optional(rows.at(id)) : std::nullopt;
}

struct Sound : Test {
    Sound() {
        const std::string ogg = Files::Read(App::Options().assetsFolder / "Fixtures/Sound/half_second.ogg").value();
        for (const char* name : {"pop", "chime", "tune", "other"}) app.Overlay(fmt::format("Sound/{}.ogg", name), ogg);
        SoundExtend::SetLookup(Lookup);
        manager.Init();
    }

    // Passes each frame's own delta to the manager right after that frame.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            app.Frames();
            manager.Update(Time::Delta());
        }
    }

    // Searches from the root, so players in the pool count as well as those under the running
    // node.
    std::vector<std::string> Playing() const {
        std::vector<std::string> clips;
        for (const auto& source : root->GetComponentsInChildren<AudioSource>(true)) {
            if (source->IsPlaying()) clips.push_back(source->clip->Path());
        }
        return clips;
    }

    // The app comes first, so it is up before the manager and the nodes below are made, and it
    // outlives them.
    Testing::TestApp app;
    SoundManager& manager = SoundManager::Instance();
    Ref<Node> root = Node::Create("SoundRoot", Node::Create("UIRoot"));
    // Left active, so that nothing but the players' own guard keeps a stopped one silent.
    Ref<Node> pool = Node::Create("SoundPoolRoot", root);
    Ref<Node> running = Node::Create("SoundRunRoot", root);
};

TEST_F(Sound, ASoundIsRefusedWhileItsTwinIsYoungerThanItsInterval) {
    // Only accepted requests use up an id: the sequence is 1, refused, 2, 3, refused, refused, 4.
    EXPECT_EQ(SoundExtend::PlaySound(kPop), 1);
    EXPECT_EQ(SoundExtend::PlaySound(kPop), -1);
    EXPECT_EQ(SoundExtend::PlaySound(kChime), 2);
    EXPECT_EQ(SoundExtend::PlaySound(kChime), 3);
    EXPECT_EQ(SoundExtend::PlaySound(kUnknown), -1);
    Frames(3);
    EXPECT_EQ(SoundExtend::PlaySound(kPop), -1);
    // Three frames are still too few for the default interval, but enough for one of 48.
    EXPECT_EQ(manager.Play(kPop, "pop.ogg", 1, false, 48), 4);
}

TEST_F(Sound, OneShotsReturnToThePoolAndAreReused) {
    SoundExtend::PlaySound(kPop);
    SoundExtend::PlaySound(kMissing);
    // The switch turns down the chime and leaves the sound already playing alone.
    manager.SetIsOpenVoice(false);
    EXPECT_EQ(SoundExtend::PlaySound(kChime), -1);
    Frames(28);
    EXPECT_THAT(Playing(), ElementsAre("Sound/pop.ogg"));
    // After 28 frames the player of the missing clip is back, while the half-second clip still
    // sounds. Five frames later that one is back too.
    EXPECT_EQ(pool->ChildCount(), 1);
    EXPECT_THAT(app.TakeErrors(), Contains(HasSubstr("加载音频文件失败，name:missing.ogg")));
    Frames(5);
    EXPECT_EQ(pool->ChildCount(), 2);

    manager.SetIsOpenVoice(true);
    // Id 3 shows that the refused chime used none. The pool then falls from two to one, so a
    // returned player was taken again.
    EXPECT_EQ(SoundExtend::PlaySound(kChime), 3);
    EXPECT_EQ(pool->ChildCount(), 1);
    EXPECT_EQ(running->Child(0)->Name(), "s_chime.ogg");
}

TEST_F(Sound, AClipThatArrivesAfterItsRequestWasStoppedIsDropped) {
    // The stop comes in the same frame as the request, before any frame could deliver the clip.
    manager.StopSound(SoundExtend::PlaySound(kPop, true));
    Frames(2);
    EXPECT_THAT(Playing(), IsEmpty());

    // The missing clip answers at once, so the stopped request's clip reaches the same player after it.
    manager.StopSound(SoundExtend::PlaySound(kPop, true));
    SoundExtend::PlaySound(kMissing);
    Frames(2);
    EXPECT_THAT(Playing(), IsEmpty());
    EXPECT_THAT(app.TakeErrors(), Each(HasSubstr("missing.ogg")));
}

TEST_F(Sound, MusicIsOneChannelAndItsSwitchOnlyGatesNewRequests) {
    SoundExtend::PlayBackGroundSound(kTune);
    SoundExtend::PlayBackGroundSound(kTune);
    manager.SetIsOpenMusic(false);
    SoundExtend::PlayBackGroundSound(kOtherTune);
    // A single half-second clip is over after 33 frames, so music still playing after 90 must be
    // looping.
    Frames(90);
    EXPECT_THAT(Playing(), ElementsAre("Sound/tune.ogg"));

    manager.SetIsOpenMusic(true);
    // The tune asked for while the switch was off was remembered, and takes over the channel here.
    SoundExtend::RecoverBackground(true);
    Frames(2);
    EXPECT_THAT(Playing(), ElementsAre("Sound/other.ogg"));

    manager.PauseBgm();
    EXPECT_THAT(Playing(), IsEmpty());
    manager.StopBgm();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("移出SoundPlayer失败，id:0")));
}

}  // namespace
}  // namespace VFramework::HotFix
