/*
 * Drives four audio sources from the player's settings and the run state. The level's music and
 * the action music take turns, and isPlayingActionMusic says which of the two gets the music
 * volume and which one restarts when play resumes. PlayActionMusic leaves a timed routine behind
 * that fades back to the level's music, so PlayMusic and StopActionMusic cancel it when they end
 * the piece early. The effects volume is kept on sfxSource, where the code for other sources and
 * for sounds at a point reads it.
 */
#include "core/sound/sound_manager.h"

#include "core/flow/game_manager.h"
#include "core/settings/game_settings.h"
#include "engine/audio/audio.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/random.h"

namespace kelvarra {

namespace {

// All four are in seconds. Action music that runs out cross-fades over 2, while StopActionMusic
// cuts it within 0.2 and lets the level's music return over 1.
constexpr float kMusicFadeIn = 3;
constexpr float kCrossFade = 2;
constexpr float kActionCutOff = 0.2f;
constexpr float kMusicReturn = 1;

void Start(AudioSource& source, Clip clip, bool loop) {
    source.clip = clip;
    source.loop = loop;
    source.Play();
}

}  // namespace

KV_REGISTER(SoundManager, Component);

void SoundManager::Describe(Schema<SoundManager>& type) {
    type.Field("sfxSource", &SoundManager::sfxSource).Required();
    type.Field("musicSource", &SoundManager::musicSource).Required();
    type.Field("actionSource", &SoundManager::actionSource).Required();
    type.Field("uiSource", &SoundManager::uiSource).Required();
    type.Field("lowPitchRange", &SoundManager::lowPitchRange).Above(0);
    type.Field("highPitchRange", &SoundManager::highPitchRange).Above(0);
    type.Field("failSFX", &SoundManager::failSFX);
    type.Field("popSFX", &SoundManager::popSFX);
    type.Field("gameoverClip", &SoundManager::gameoverClip);
    // The cast picks the overload for a single clip, since the bare name would be ambiguous.
    type.Operation("PlayRandomSfx", static_cast<void (*)(Clip)>(&SoundManager::PlayRandomSfx));
    type.Operation("PlayFrom", +[](AudioSource& source, Clip clip) { PlayRandomSfx(&source, clip); });
    type.Operation("PlayMusic", +[](Clip clip) { Instance().PlayMusic(clip, true); });
    type.Operation("PlaySingle", &SoundManager::PlaySingle);
    type.Operation("PlayFailSFX", &SoundManager::PlayFailSFX);
    type.Operation("PlayPopSFX", &SoundManager::PlayPopSFX);
}

// Not left until the start: whoever first asks for the service plays through it in the same frame.
void SoundManager::OnEnable() {
    LoadSettings();
    GameSettings::OnMusicSettingChanged.SubscribeWhileEnabled(this, &SoundManager::MusicSettingChanged);
    GameSettings::OnSfxSettingChanged.SubscribeWhileEnabled(this, &SoundManager::SFXSettingChanged);
    GameManager::OnStateChanged.SubscribeWhileEnabled(this, &SoundManager::PlayStateMusic);
}

void SoundManager::PlayRandomSfx(std::span<const Clip> clips) {
    Instance().PlayOneOf(*Instance().sfxSource, clips);
}

void SoundManager::PlayRandomSfx(Ref<AudioSource> source, std::span<const Clip> clips) {
    // Effects count as off when sfxSource has no volume, whatever the volume of the caller's own
    // source.
    if (source && Instance().sfxSource->volume > 0) Instance().PlayOneOf(*source, clips);
}

void SoundManager::PlayRandomTimeSfx(Ref<AudioSource> source, float time, std::span<const Clip> clips) {
    if (source) source->SetPlaybackTime(time);
    PlayRandomSfx(source, clips);
}

void SoundManager::PlayOneOf(AudioSource& source, std::span<const Clip> clips) const {
    // Leaves before the pitch is touched, and Pick is not asked to choose from nothing.
    if (clips.empty()) return;
    source.pitch = GetRandomPitchValue();
    source.PlayOneShot(Random::Cosmetic().Pick(clips));
}

float SoundManager::GetRandomPitchValue() const {
    // Draws from the cosmetic generator, so that sounds do not use up numbers of the one that
    // decides the run.
    return Random::Cosmetic().Float(lowPitchRange, highPitchRange);
}

void SoundManager::PlaySingle(Clip clip) {
    Instance().sfxSource->PlayOneShot(clip);
}

void SoundManager::PlayWithLoop(Clip clip) {
    Start(*Instance().sfxSource, clip, true);
}

// Undoes PlayWithLoop. The source is shared with the other effects, so the loop flag and the clip
// are cleared too and do not linger on it.
void SoundManager::StopLoop() {
    AudioSource& source = *Instance().sfxSource;
    source.Stop();
    source.loop = false;
    source.clip = {};
}

void SoundManager::PlayAtPoint(Vec2 point, Clip clip) {
    Audio::PlayAtPoint(clip, point, Instance().sfxSource->volume);
}

void SoundManager::FollowEffectsVolume(AudioSource& source) {
    // Sets the present volume at once, as the subscription below serves later changes. Its lambda
    // holds a reference, so the source must live as long as the subscription does.
    source.SetVolume(Instance().sfxSource->volume);
    GameSettings::OnSfxSettingChanged.Subscribe(&source,
                                                [&source](int value) { source.SetVolume(static_cast<float>(value)); });
}

void SoundManager::PlayMusic(Clip clip, bool loop) {
    Start(*musicSource, clip, loop);
    musicSource->FadeTo(GameSettings::MusicSetting(), kMusicFadeIn);
    isPlayingActionMusic = false;
    // Drops the pending end of a PlayActionMusic. Otherwise it would still fire and start another
    // fade on the new music.
    StopAllRoutines();
    actionSource->Stop();
    uiSource->Stop();
}

void SoundManager::PlayActionMusic(Clip clip) {
    // The end is scheduled only if the piece really started, so a refused call cannot cut short
    // the one already playing. The fade begins early enough to finish with the clip: for 30
    // seconds of music, at 28.
    if (StartActionMusic(clip, false))
        After(clip.Length() - kCrossFade, [this] { EndActionMusic(kCrossFade, kCrossFade); });
}

void SoundManager::PlayActionMusicLoop(Clip clip) {
    StartActionMusic(clip, true);
}

void SoundManager::StopActionMusic() {
    // Without action music there is nothing to fade back from, and the level's music is left as it
    // is.
    if (!isPlayingActionMusic) return;
    // Cancels the end that PlayActionMusic scheduled, which could otherwise cut off a later piece.
    StopAllRoutines();
    EndActionMusic(kActionCutOff, kMusicReturn);
}

bool SoundManager::StartActionMusic(Clip clip, bool loop) {
    const float volume = GameSettings::MusicSetting();
    if (isPlayingActionMusic || volume <= 0) return false;
    isPlayingActionMusic = true;
    // Begins silent, so that the fade below rises from 0 to the music setting.
    actionSource->volume = 0;
    Start(*actionSource, clip, loop);
    actionSource->FadeTo(volume, kCrossFade);
    // The level's music is faded out but not stopped here, so EndActionMusic can bring it back
    // without starting it over.
    musicSource->FadeTo(0, kCrossFade);
    uiSource->Stop();
    return true;
}

void SoundManager::EndActionMusic(float fadeOutSeconds, float fadeInSeconds) {
    // Cleared before the fades are over, so a change of the setting meanwhile already gives the
    // volume to the level's music.
    isPlayingActionMusic = false;
    // The source is stopped only once its fade is done; stopping it now would cut the piece off.
    actionSource->FadeTo(0, fadeOutSeconds).Then(this, [this] { actionSource->Stop(); });
    musicSource->FadeTo(GameSettings::MusicSetting(), fadeInSeconds);
    // A pause stops both pieces, and its end restarts only the action music.
    if (musicSource->loop && !musicSource->IsPlaying() && actionSource->IsPlaying()) musicSource->Play();
}

void SoundManager::PlayUI(Clip clip, bool loop) {
    // Interface music starts at the full setting without a fade, and the other two sources are
    // stopped to make room for it.
    uiSource->volume = GameSettings::MusicSetting();
    Start(*uiSource, clip, loop);
    actionSource->Stop();
    musicSource->Stop();
}

void SoundManager::StopSounds() {
    musicSource->SetVolume(0);
    uiSource->SetVolume(0);
    SetEffectsVolume(0);
}

void SoundManager::LoadSettings() {
    ApplyMusicVolume();
    SetEffectsVolume(static_cast<float>(GameSettings::SFXSetting));
}

void SoundManager::MusicSettingChanged() {
    Log::Debug("SoundManager Music changed");
    ApplyMusicVolume();
}

void SoundManager::SFXSettingChanged(int value) {
    Log::Debug("SoundManager SFX changed");
    SetEffectsVolume(static_cast<float>(value));
}

void SoundManager::ApplyMusicVolume() {
    const float volume = GameSettings::MusicSetting();
    // One of the two is kept at 0. With action music on and a setting of 1, musicSource gets 0 and
    // actionSource gets 1.
    musicSource->SetVolume(isPlayingActionMusic ? 0 : volume);
    actionSource->SetVolume(isPlayingActionMusic ? volume : 0);
    uiSource->SetVolume(volume);
}

void SoundManager::SetEffectsVolume(float volume) {
    sfxSource->SetVolume(volume);
    // The interface volume goes with the effects, whereas uiSource plays music and is set in
    // ApplyMusicVolume.
    Audio::SetInterfaceVolume(volume);
}

void SoundManager::PlayStateMusic(GameState state) {
    switch (state) {
        case GameState::Active:
            // Only what a pause stopped starts over: music that plays on is not cut back to its beginning.
            if (AudioSource& music = isPlayingActionMusic ? *actionSource : *musicSource; !music.IsPlaying())
                music.Play();
            uiSource->Stop();
            // This also silences an effect started by PlayWithLoop.
            sfxSource->Stop();
            break;
        // Going through PlayMusic also ends action music and cancels its scheduled end.
        case GameState::GameOver: PlayMusic(gameoverClip, true); break;
        // Action music is stopped outright, then the level's music is paused just as in a pause.
        case GameState::LevelCompleted: actionSource->Stop(); [[fallthrough]];
        case GameState::Paused: musicSource->Pause(); break;
        case GameState::Standby:
        case GameState::Resurrect: break;
    }
}

}  // namespace kelvarra
