#pragma once

#include <span>

#include "core/flow/game_state.h"
#include "core/services/service.h"
#include "engine/audio/audio_source.h"

namespace kelvarra {

/// The game's sound effects and music, following the run state and the player's settings.
class SoundManager : public Service<SoundManager> {
public:
    /// Its volume is the effects setting.
    Ref<AudioSource> sfxSource;
    Ref<AudioSource> musicSource;
    /// Music that takes the place of the level's for a while.
    Ref<AudioSource> actionSource;
    Ref<AudioSource> uiSource;
    float lowPitchRange = 0.9f;
    float highPitchRange = 1.1f;
    Clip failSFX;
    Clip popSFX;
    Clip gameoverClip;
    bool isPlayingActionMusic = false;

    /// Plays one of the clips at a random pitch. Empty lists and empty clips play nothing.
    static void PlayRandomSfx(std::span<const Clip> clips);
    static void PlayRandomSfx(Clip clip) { PlayRandomSfx({&clip, 1}); }
    /// The same on the caller's own source, if there is one and effects are on.
    static void PlayRandomSfx(Ref<AudioSource> source, std::span<const Clip> clips);
    static void PlayRandomSfx(Ref<AudioSource> source, Clip clip) { PlayRandomSfx(source, {&clip, 1}); }
    static void PlayRandomTimeSfx(Ref<AudioSource> source, float time, std::span<const Clip> clips);
    /// At whatever pitch the last effect had.
    static void PlaySingle(Clip clip);
    static void PlayWithLoop(Clip clip);
    static void StopLoop();
    static void PlayAtPoint(Vec2 point, Clip clip);
    static void PlayFailSFX() { PlayRandomSfx(Instance().failSFX); }
    static void PlayPopSFX() { PlayRandomSfx(Instance().popSFX); }
    /// Keeps a source that plays by itself at the volume of the effects setting.
    static void FollowEffectsVolume(AudioSource& source);
    float GetRandomPitchValue() const;

    /// Fades the music in, and ends action and interface music.
    void PlayMusic(Clip clip, bool loop);
    void PlayMusic() { PlayMusic(musicSource->clip, true); }
    /// Fades over to `clip` and back as it ends. Does nothing during other action music, or with the music off.
    void PlayActionMusic(Clip clip);
    /// The same, until `StopActionMusic`.
    void PlayActionMusicLoop(Clip clip);
    void StopActionMusic();
    void PlayUI(Clip clip, bool loop);
    void PlayGameoverClip() { PlayUI(gameoverClip, true); }

    /// Mutes until the next `LoadSettings`.
    void StopSounds();
    void LoadSettings();

    static void Describe(Schema<SoundManager>& type);

private:
    void OnEnable() override;
    void MusicSettingChanged();
    void SFXSettingChanged(int value);
    void PlayStateMusic(GameState state);

    void ApplyMusicVolume();
    void SetEffectsVolume(float volume);
    void PlayOneOf(AudioSource& source, std::span<const Clip> clips) const;
    bool StartActionMusic(Clip clip, bool loop);
    void EndActionMusic(float fadeOutSeconds, float fadeInSeconds);
};

}  // namespace kelvarra
