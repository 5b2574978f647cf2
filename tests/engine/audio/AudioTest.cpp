/*
 * Plays a half-second clip through an AudioSource without a sound device, and through the Mixer
 * with SDL's dummy driver. Each test names its driver in the environment before it builds its App,
 * because SDL reads the name when it starts its audio. The first counts frames until the source
 * falls silent, and the second checks that a Voice kept after its end cannot reach a later one.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "tests/support/TestApp.h"

namespace Engine {
namespace {

Ref<AudioClip> HalfSecond() {
    return Make<AudioClip>(Files::Read(App::Options().assetsFolder / "Fixtures/Sound/half_second.ogg").value());
}

TEST(Audio, WithoutADeviceAClipStillLastsItsLength) {
    const Testing::TempFolder folder;
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    App app({.dataFolder = folder.Path()});
    const auto source = Node::Create("sound")->AddComponent<AudioSource>();
    source->clip = HalfSecond();
    source->Play();

    int frames = 0;
    // 16 frames make 0.48 s and 17 make 0.51 s, the first total past the clip's half second. The
    // cap of 100 ends the loop if the clip never does.
    for (; source->IsPlaying() && frames < 100; ++frames) app.Frame(0.03);
    EXPECT_EQ(frames, 17);
    EXPECT_THROW(Make<AudioClip>("OggS and then nonsense"), std::runtime_error);
}

TEST(Audio, StoppingAVoiceThatHasEndedLeavesItsChannelsNextVoiceAlone) {
    const Testing::TempFolder folder;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const App app({.dataFolder = folder.Path()});
    Mixer& mixer = Single<Mixer>();

    const Mixer::Voice first = mixer.Play(HalfSecond(), 1, true);
    EXPECT_TRUE(mixer.IsSounding(first));
    mixer.Stop(first);
    const Mixer::Voice second = mixer.Play(HalfSecond(), 1, true);
    // The handle is out of date by now. If it named no more than a channel, this would silence the
    // second voice.
    mixer.Stop(first);
    EXPECT_FALSE(mixer.IsSounding(first));
    EXPECT_TRUE(mixer.IsSounding(second));
}

}  // namespace
}  // namespace Engine
