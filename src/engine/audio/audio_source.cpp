/*
 * Turns calls on the component into entries in `Audio`, which holds what is sounding and how far
 * it has got. The source itself remembers only a cue, the clip and time at which the next `Play`
 * may resume, and its current fade. `Pause` and `SetPlaybackTime` set the cue; `Play` uses it up.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(AudioSource, Component);

void AudioSource::Describe(Schema<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip);
    type.Field("loop", &AudioSource::loop);
    type.Field("volume", &AudioSource::volume).Between(0, 1);
    type.Field("pitch", &AudioSource::pitch).AtLeast(0);
    type.Field("range", &AudioSource::range).AtLeast(0);
    type.Field("playOnEnable", &AudioSource::playOnEnable);
    type.Operation("Play", &AudioSource::Play);
    type.Operation("Pause", &AudioSource::Pause);
    type.Operation("Stop", &AudioSource::Stop);
    type.Operation("PlayOneShot", &AudioSource::PlayOneShot);
}

void AudioSource::Play() {
    if (!CanSound()) return;
    // A cue left by another clip is ignored: pausing at 4 seconds and then changing `clip` starts
    // the new one at 0.
    const float from = cue_.clip == clip ? cue_.time : 0;
    cue_ = {};
    // Removing the old entry first keeps the source to one main sound; one-shots go on.
    Audio::Get().Stop(*this, false);
    Audio::Get().Add({.clip = clip, .source = this, .isMain = true, .time = from});
}

void AudioSource::Pause() {
    // The cue takes the clip that was sounding, as `clip` may have changed since. Pausing twice
    // keeps the first cue.
    if (const auto* sound = Audio::Get().MainSoundOf(*this)) cue_ = {sound->clip, sound->time};
    Audio::Get().Stop(*this, false);
}

void AudioSource::Stop() {
    cue_ = {};
    Audio::Get().Stop(*this, true);
}

void AudioSource::PlayOneShot(Clip oneShot) {
    if (CanSound()) Audio::Get().Add({.clip = oneShot, .source = this, .pitch = pitch});
}

Tween AudioSource::FadeTo(float target, float seconds) {
    // Two fades at once would both write `volume`.
    fade_.Stop();
    return fade_ = Tween::To(*this, &AudioSource::volume, target, seconds);
}

void AudioSource::SetVolume(float value) {
    fade_.Stop();
    volume = value;
}

bool AudioSource::IsPlaying() const {
    return Audio::Get().MainSoundOf(*this) != nullptr;
}

float AudioSource::PlaybackTime() const {
    const auto* sound = Audio::Get().MainSoundOf(*this);
    return sound ? sound->time : cue_.time;
}

void AudioSource::SetPlaybackTime(float seconds) {
    cue_ = {clip, std::clamp(seconds, 0.f, clip.Length())};
    // `Play` picks up the cue just set, provided that the source can sound.
    if (IsPlaying()) Play();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    // Without a cue, enabling the source again starts from the beginning.
    cue_ = {};
    Audio::Get().Stop(*this, false);
}

}  // namespace kelvarra
