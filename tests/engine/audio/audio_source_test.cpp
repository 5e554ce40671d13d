/*
 * Checks what a source does with its sound by listening to the mixed output. The fixture writes a
 * tone of 500 hertz and 2 seconds into a temporary asset folder, and StartWith builds a scene
 * around it, with loopback speakers unless told otherwise. Listen runs frames while it records, so
 * that engine and output advance together, and returns the measured gain and pitch.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/data/resources.h"
#include "support/engine_test.h"
#include "support/hearing.h"

namespace kelvarra {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        // Has to be set before the engine starts, since the scene names its clip by a path in this
        // folder.
        options.assets.built = built.Path();
        WriteTone(built.Path() / "sounds/beep.ogg", 500, 2);
    }

    AudioSource& StartWith(const std::string& fields, bool hasSpeakers = true) {
        StartScene("[{name: Source, AudioSource: {clip: sounds/beep, " + fields + "}}]");
        if (hasSpeakers) Audio::SetSpeakers(Speakers::OpenLoopback());
        return The<AudioSource>("Source");
    }

    Heard Listen() {
        return HearFrames([this] { RunFrames(1); }, 0.2f);
    }

    TempFolder built;
};

TEST_F(AudioSourceTest, PlayingFollowsTheEnginesClockWithOrWithoutSpeakers) {
    for (const bool hasSpeakers : {false, true}) {
        AudioSource& source = StartWith("pitch: 2", hasSpeakers);
        // Sounds must go on while the game's clock stands still.
        Time::SetScale(0);
        source.Play();
        RunFrames(31);
        source.Pause();
        RunFor(5);
        EXPECT_FALSE(source.IsPlaying());
        // The first frame starts the sound and the other 30 advance it: half a second at pitch 2
        // is 1 second of the clip.
        EXPECT_NEAR(source.PlaybackTime(), 1, 1e-3);

        source.Play();
        // Resuming continues from 1 second, so the remaining half second ends just after these
        // frames.
        RunFrames(29);
        EXPECT_TRUE(source.IsPlaying());
        RunFrames(3);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.PlaybackTime(), 0);
    }
}

TEST_F(AudioSourceTest, ALoopFadesWithDistanceAndComesBack) {
    AudioSource& source = StartWith("loop: true, playOnEnable: true, range: 100, volume: 0.8");
    // The gains fit full volume up to half the range and an even fall to its end. Going back to 0
    // shows that the loop survived its silence.
    for (const auto [distance, gain] : {std::pair{40.f, 0.8}, {75, 0.4}, {200, 0}, {0, 0.8}}) {
        Audio::SetListener({distance, 0});
        EXPECT_NEAR(Listen().gain, gain, 0.03) << distance;
    }
    source.Object().Destroy();
    EXPECT_EQ(Listen().gain, 0);
}

TEST_F(AudioSourceTest, AOneShotKeepsItsPitchOutlivesItsSourceAndEndsOnStop) {
    AudioSource& source = StartWith("pitch: 1.2");
    source.PlayOneShot(source.clip);
    source.pitch = 0.5f;
    // 500 * 1.2 = 600, so the pitch set after the start has no effect on this shot.
    EXPECT_NEAR(Listen().hertz, 600, 5);
    source.Stop();
    EXPECT_EQ(Listen().gain, 0);

    source.PlayOneShot(source.clip);
    source.Object().Destroy();
    // The new shot took the pitch of 0.5 and is still heard after its source is gone.
    EXPECT_NEAR(Listen().hertz, 250, 5);
}

TEST_F(AudioSourceTest, InterfaceSoundsFollowTheirMasterVolume) {
    const Clip beep = StartWith("loop: false").clip;
    Audio::SetInterfaceVolume(0.25f);
    Audio::PlayInterface(beep);
    EXPECT_NEAR(Listen().gain, 0.25, 0.02);
}

TEST_F(AudioSourceTest, AMissingClipIsAnErrorOfTheFileThatNamesIt) {
    Write("bell", "AudioSource: {clip: sounds/absent}");
    Start();
    // The error has to name the file and line that mention the clip, not just the clip.
    EXPECT_THAT([] { Resources::Template("bell"); },
                testing::ThrowsMessage<DataError>(testing::ContainsRegex("bell.yaml:1.*sounds/absent")));
}

TEST_F(AudioSourceTest, ADamagedSoundIsToldApartFromAMissingOne) {
    const std::string whole = ReadFile(built.Path() / "sounds/beep.ogg");
    // One file breaks off early and the other has the right length but no sound in it. Both must
    // be reported as damaged and not as missing.
    WriteFile(built.Path() / "sounds/cut.ogg", whole.substr(0, whole.size() / 8));
    WriteFile(built.Path() / "sounds/garbled.ogg", std::string(whole.size(), '?'));
    Start();
    for (const char* name : {"sounds/cut", "sounds/garbled"}) {
        EXPECT_THAT([&] { Clip{name}; }, testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr(
                                             fmt::format("expected the sound {} to be whole: ", name))));
    }
    EXPECT_THAT([] { Clip{"sounds/none"}; },
                testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("expected the name of a sound")));
}

}  // namespace
}  // namespace kelvarra
