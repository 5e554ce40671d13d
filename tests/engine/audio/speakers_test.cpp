/*
 * Checks the mixer below the audio sources, without a scene or an engine. Loopback speakers
 * produce samples only when Render is called, so time passes exactly as far as a test renders, and
 * Hear measures the gain, pitch and roughness of the result.
 */
#include "engine/audio/speakers.h"

#include "support/hearing.h"
#include "support/temp_folder.h"

namespace kelvarra {
namespace {

class SpeakersTest : public testing::Test {
protected:
    const SoundFile& Sine(float hertz, float seconds) {
        // The name holds both values, so different tones in one test do not overwrite each other.
        const auto file = temp.Path() / fmt::format("{}-{}.ogg", hertz, seconds);
        WriteTone(file, hertz, seconds);
        return SoundFile::At(file);
    }

    Heard Listen(float seconds) {
        speakers->Render(0.05f);  // A change of gain is ramped in.
        return Hear(speakers->Render(seconds));
    }

    TempFolder temp;
    std::unique_ptr<Speakers> speakers = Speakers::OpenLoopback();
};

TEST_F(SpeakersTest, ShortAndStreamedSoundsFollowTheirToneLoopWithoutAGapAndEnd) {
    // One length below and one above the limit for streaming.
    for (const float seconds : {2.f, SoundFile::kLongestUnstreamed + 1}) {
        SCOPED_TRACE(seconds);
        const SoundFile& file = Sine(400, seconds);
        EXPECT_FLOAT_EQ(file.seconds, seconds);

        // Starts a quarter of a second before the end, so that the listening crosses the seam of
        // the loop.
        const auto voice = speakers->Play(file, {.loop = true}, seconds - 0.25f);
        const Heard seam = Listen(0.5f);
        EXPECT_NEAR(seam.gain, 1, 0.03);
        EXPECT_NEAR(seam.hertz, 400, 3);
        EXPECT_LT(seam.roughness, 2);

        // This tone does not ask for a loop, so the voice now has to end by itself.
        speakers->SetTone(voice, {.gain = 0.5f, .pitch = 1.5f});
        const Heard changed = Listen(0.5f);
        EXPECT_NEAR(changed.gain, 0.5, 0.02);
        EXPECT_NEAR(changed.hertz, 600, 3);

        speakers->Render(seconds);
        EXPECT_FALSE(speakers->IsPlaying(voice));
        EXPECT_EQ(Listen(0.1f).gain, 0);
    }
}

TEST_F(SpeakersTest, ACrowdOfSoundsGivesUpItsQuietestAndNeverTheMusic) {
    const auto music = speakers->Play(Sine(200, 7), {.gain = 0});
    const SoundFile& bite = Sine(400, 1);
    const auto loud = speakers->Play(bite, {});
    std::vector<Speakers::VoiceId> crowd;
    for (int i = 0; i < 50; ++i) crowd.push_back(speakers->Play(bite, {.gain = 0.5f}));

    // Quieter than the voices already playing, so it is turned away and gets the id 0.
    EXPECT_EQ(speakers->Play(bite, {.gain = 0.1f}), 0u);
    // The loud voice holds the remaining place. Among equally quiet voices the newest stays, as
    // the next check shows.
    EXPECT_EQ(std::ranges::count_if(crowd, [&](auto id) { return speakers->IsPlaying(id); }),
              Speakers::kMostVoicesOfOneSound - 1);
    EXPECT_TRUE(speakers->IsPlaying(crowd.back()));
    EXPECT_TRUE(speakers->IsPlaying(loud));
    EXPECT_TRUE(speakers->IsPlaying(music));
}

TEST_F(SpeakersTest, AFileThatIsNoSoundIsRefused) {
    WriteFile(temp.Path() / "noise.ogg", "not a sound");
    EXPECT_THROW(SoundFile::At(temp.Path() / "noise.ogg"), std::runtime_error);
    EXPECT_THROW(SoundFile::At(temp.Path() / "absent.ogg"), std::runtime_error);
}

}  // namespace
}  // namespace kelvarra
