/*
 * Plays tones through a loopback device and judges the result by frequency and gain. The clips
 * have tones of their own, so the frequency heard tells which clip is playing and how fast.
 * Between listens the tests change the game state, the time scale or a setting, and listening
 * itself runs frames, so it moves the game on as well.
 */
#include "core/sound/sound_manager.h"

#include "core/flow/game_manager.h"
#include "core/settings/game_settings.h"
#include "engine/audio/audio.h"
#include "support/game_test.h"
#include "support/hearing.h"

namespace kelvarra {
namespace {

// At half speed this tone sounds at 150 Hz, the same as the game over tone, so a test must not
// rely on frequency alone to tell those two apart.
constexpr float kLevelHertz = 300;
constexpr float kActionHertz = 800;
constexpr float kGameOverHertz = 150;

// Silence is written as Sounds(0, 0): the frequency has to be near 0 as well as the gain.
MATCHER_P2(Sounds, hertz, gain, "") {
    *result_listener << arg.hertz << " Hz at a gain of " << arg.gain;
    return std::abs(arg.hertz - hertz) < 6 && std::abs(arg.gain - gain) < 0.04;
}

class SoundManagerTest : public GameTest {
protected:
    SoundManagerTest() {
        // The folder has to be set and filled before Start, which is when the game takes up its
        // options.
        options.assets.built = built.Path();
        WriteTone(built.Path() / "music/level.ogg", kLevelHertz, 8);
        WriteTone(built.Path() / "music/action.ogg", kActionHertz, 7);
        WriteTone(built.Path() / "music/game_over.ogg", kGameOverHertz, 1);
        for (const char* effect : {"sounds/ui/fail.ogg", "sounds/ui/pop.ogg"})
            WriteTone(built.Path() / effect, 1000, 1);
        Start();
        Audio::SetSpeakers(Speakers::OpenLoopback());
        Sound().PlayMusic(Clip("music/level"), true);
    }

    static SoundManager& Sound() { return SoundManager::Instance(); }

    // The first stretch is heard and thrown away, and the next 0.2 seconds are measured. Even
    // ListenAfter(0) therefore costs 0.2 seconds of game time.
    Heard ListenAfter(float seconds) {
        const auto runFrame = [this] { RunFrames(1); };
        HearFrames(runFrame, seconds);
        return HearFrames(runFrame, 0.2f);
    }

    TempFolder built;
};

TEST_F(SoundManagerTest, MusicFadesInSlowsDownPausesAndStartsOver) {
    // From silence the music must climb gradually: half a second in, it is audible but still short
    // of 0.9.
    Sound().musicSource->SetVolume(0);
    Sound().PlayMusic();
    EXPECT_THAT(ListenAfter(0.5f).gain, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.6f)));
    EXPECT_THAT(ListenAfter(3), Sounds(kLevelHertz, 0.9));

    GameSettings::SetHardMode(true);
    EXPECT_TRUE(GameManager::Instance().SetTimeScale(0.5f));
    // The time scale replaces the hard mode speed instead of multiplying it: 150 Hz is expected,
    // not 300 * 1.2 * 0.5 = 180.
    EXPECT_THAT(ListenAfter(0), Sounds(kLevelHertz * 0.5, 0.9));
    GameManager::Instance().ResetTimeScale();
    EXPECT_THAT(ListenAfter(0), Sounds(kLevelHertz * 1.2, 0.9));

    GameManager::SetState(GameState::Paused);
    EXPECT_FALSE(GameManager::Instance().SetTimeScale(0.5f));
    EXPECT_THAT(ListenAfter(0), Sounds(0, 0));
    GameManager::SetState(GameState::Active);
    // Leaving the pause starts the clip from its beginning, not from where it stopped.
    EXPECT_EQ(Sound().musicSource->PlaybackTime(), 0);
    EXPECT_THAT(ListenAfter(0), Sounds(kLevelHertz * 1.2, 0.9));
}

TEST_F(SoundManagerTest, ActionMusicTakesOverAndHandsBackInGameTime) {
    Sound().PlayActionMusic(Clip("music/action"));
    // Asked for while action music is already playing, so it is ignored and 800 Hz goes on.
    Sound().PlayActionMusicLoop(Clip("music/game_over"));
    EXPECT_THAT(ListenAfter(2), Sounds(kActionHertz, 0.9));

    GameManager::SetState(GameState::Paused);
    // Longer than the 7 second clip, so the action music would be over if paused time counted.
    RunFor(10);
    GameManager::SetState(GameState::Active);
    EXPECT_THAT(ListenAfter(0), Sounds(kActionHertz, 0.9));
    // Unpaused time adds up to 2 + 0.2 + 0.2 + 5 = 7.4 seconds, just past the clip's end.
    EXPECT_THAT(ListenAfter(5), Sounds(kLevelHertz, 0.9));
    EXPECT_FALSE(Sound().isPlayingActionMusic);
}

TEST_F(SoundManagerTest, GameOverEndsActionMusic) {
    // A looped clip does not run out, so it takes the change of state to end it.
    Sound().PlayActionMusicLoop(Clip("music/action"));
    RunFor(2);
    GameManager::SetState(GameState::GameOver);
    EXPECT_THAT(ListenAfter(3), Sounds(kGameOverHertz, 0.9));
}

TEST_F(SoundManagerTest, TurningTheMusicOffSilencesItEvenInAFadeOrDuringActionMusic) {
    Sound().PlayActionMusicLoop(Clip("music/action"));
    RunFor(1);
    GameSettings::SetMusicSetting(0);
    EXPECT_THAT(ListenAfter(0.5f), Sounds(0, 0));
    // Stopped while muted, the action music must not come back with the setting: the level music
    // is at full gain at once.
    Sound().StopActionMusic();
    GameSettings::SetMusicSetting(1);
    EXPECT_THAT(ListenAfter(0), Sounds(kLevelHertz, 0.9));
}

TEST_F(SoundManagerTest, EffectsVaryInPitchAndFollowTheirSetting) {
    Sound().musicSource->Stop();
    SoundManager::PlayRandomSfx(std::vector<Clip>());
    SoundManager::PlayRandomSfx(nullptr, Sound().popSFX);
    SoundManager::PlayPopSFX();
    // The pitch varies by up to 0.1, so the expected tone is worked out from the source: a pitch
    // of 1.05 gives 1050 Hz.
    EXPECT_THAT(ListenAfter(0), Sounds(1000 * Sound().sfxSource->pitch, 1));
    EXPECT_NEAR(Sound().sfxSource->pitch, 1, 0.1);

    // Four ways of playing an effect follow, and the setting must silence them all. The one-second
    // pop from above must not be heard either.
    GameSettings::SFXSetting = 0;
    SoundManager::PlayFailSFX();
    SoundManager::PlayRandomSfx(SceneObject::Create("Fish").Add<AudioSource>(), Sound().popSFX);
    SoundManager::PlayAtPoint({}, Sound().popSFX);
    Audio::PlayInterface(Sound().popSFX);
    EXPECT_THAT(ListenAfter(0), Sounds(0, 0));
}

}  // namespace
}  // namespace kelvarra
