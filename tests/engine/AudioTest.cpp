/*
 * Checks clips, playing sources, mixed voices and a missing device without anything being heard.
 * Sources and one-shot sounds feed the shared Audio, whose voices the tests inspect directly,
 * while Wait moves the time by which a clip ends.
 */
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/platform/Speaker.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using AudioTest = testing::EngineTest;

TEST_F(AudioTest, AClipKnowsItsLengthWithoutADevice) {
    folder.Write("Audio/Music.ogg", *ReadFile(testing::ShippedAssets() + "/Audio/BGM.ogg"));
    // Only the mark that opens an Ogg file, with no sound after it, so no clip may be found.
    folder.Write("Audio/Broken.ogg", "OggS");
    ASSERT_TRUE(FindAudioClip("Audio/Music"));
    EXPECT_NEAR(FindAudioClip("Audio/Music")->seconds, 120, 60);
    EXPECT_FALSE(FindAudioClip("Audio/Broken") || FindAudioClip("Audio/Absent"));
}

TEST_F(AudioTest, ASourceIsBusyForItsClipOrUntilItsLoopIsEnded) {
    const AudioClip clip{"Audio/Beep", 0.5};
    AudioSource& source = Scene().AddChild("Sound").Add<AudioSource>();
    source.clip = &clip;
    source.Play();
    // The two waits end just before and just after the clip's 0.5 seconds.
    Wait(0.45);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1);
    EXPECT_FALSE(source.IsPlaying());

    source.loop = true;
    source.Play();
    Wait(2);
    EXPECT_TRUE(source.IsPlaying());
    source.node().Destroy();
    EXPECT_TRUE(Audio::Get().Voices().empty());
}

TEST_F(AudioTest, AShowerOfCoinsNeitherBlaresNorCrowdsOutOtherSounds) {
    const AudioClip coin{"Audio/Coin", 0.5}, snip{"Audio/Snip", 0.5};
    Audio::Get().PlayOneShot(snip);
    for (int i = 0; i < 100; ++i) Audio::Get().PlayOneShot(coin);

    const auto& voices = Audio::Get().Voices();
    // The snip was played first and must still be there after a hundred coins.
    EXPECT_EQ(voices.front().clip, &snip);
    float coins = 0;
    for (const Audio::Voice& voice : voices) coins += voice.clip == &coin ? voice.Volume() : 0;
    EXPECT_GE(coins, 1);
    EXPECT_LT(coins, 1.6f);
}

TEST_F(AudioTest, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
    // Names a driver that does not exist, so the speaker finds no device; it is unset again at
    // once, so that later speakers are not affected.
    setenv("SDL_AUDIODRIVER", "absent", 1);
    const AudioClip clip{"Audio/Beep", 0.5};
    Speaker speaker;
    unsetenv("SDL_AUDIODRIVER");
    Audio::Get().PlayOneShot(clip);
    speaker.Follow(Audio::Get());
    EXPECT_EQ(log.Take().size(), 1u);
    EXPECT_EQ(log.ErrorCount(), 0);
}

}  // namespace
}  // namespace engine
