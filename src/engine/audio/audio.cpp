/*
 * Holds the list of sounds and moves each along by the clock, using speakers only if there are
 * any. `Add` puts a sound in the list; `Run` then advances it, copies what its source now says,
 * passes the result to the speakers and finally drops what is over. An empty clip marks a sound as
 * over, so `Add` lets none in.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"

namespace kelvarra {

namespace {

constexpr float kFaintestGain = 0.002f;

}  // namespace

void Audio::SetSpeakers(std::unique_ptr<Speakers> speakers) {
    Get().speakers_ = std::move(speakers);
}

void Audio::PlayAtPoint(Clip clip, Vec2 point, float volume) {
    Get().Add({.clip = clip, .volume = volume, .place = point, .range = kPointRange});
}

void Audio::PlayInterface(Clip clip, float volume) {
    Get().Add({.clip = clip, .volume = volume * InterfaceVolume()});
}

void Audio::Add(Sound sound) {
    if (!sound.clip) return;
    // Following at once gives the sound its source's settings before the first `Run`.
    Follow(sounds_.emplace_back(std::move(sound)));
}

// The pointer goes into the vector, so it holds only until a sound is added or removed.
Audio::Sound* Audio::MainSoundOf(const AudioSource& source) {
    const auto found =
        std::ranges::find_if(sounds_, [&](const Sound& sound) { return sound.isMain && sound.source == &source; });
    return found == sounds_.end() ? nullptr : &*found;
}

void Audio::Stop(const AudioSource& source, bool withOneShots) {
    std::erase_if(sounds_, [&](const Sound& sound) {
        const bool stops = sound.source == &source && (sound.isMain || withOneShots);
        if (stops && speakers_) speakers_->Stop(sound.voice);
        return stops;
    });
}

void Audio::Run() {
    for (Sound& sound : sounds_) {
        // A sound that is over by the clock is forgotten but not stopped: the device may be a moment behind.
        if (!Advance(sound)) sound.clip = {};
        Follow(sound);
        if (sound.clip && speakers_) Output(sound);
    }
    std::erase_if(sounds_, [](const Sound& sound) { return !sound.clip; });
}

// Once the source is gone, the sound rings out with the last values copied. A one-shot keeps its
// own pitch and loop.
void Audio::Follow(Sound& sound) {
    const AudioSource* source = sound.source.Get();
    if (!source) return;
    sound.volume = source->volume;
    sound.range = source->range;
    sound.place = source->Position();
    if (sound.isMain) {
        sound.pitch = source->pitch;
        sound.loop = source->loop;
    }
}

bool Audio::Advance(Sound& sound) {
    // The first frame does not advance a new sound, so it is heard from the time it was given.
    if (std::exchange(sound.isNew, false)) return true;
    sound.time += Time::Delta(Clock::Real) * std::max(sound.pitch, 0.f);
    // The remainder is kept, so a loop of 3 seconds that reaches 3.2 goes on at 0.2.
    if (sound.loop) sound.time = std::fmod(sound.time, sound.clip.Length());
    return sound.time < sound.clip.Length();
}

float Audio::Nearness(const Sound& sound) const {
    if (sound.range <= 0 || !listener_) return 1;
    // With a range of 100 this is 1 up to a distance of 50, 0.5 at 75 and 0 from 100 on.
    return 1 - glm::smoothstep(sound.range / 2, sound.range, glm::distance(sound.place, *listener_));
}

void Audio::Output(Sound& sound) {
    const SoundFile& file = *sound.clip.file_;
    const Tone tone{sound.volume * Nearness(sound), sound.pitch, sound.loop};
    // Music keeps its voice through silence; the many far-off creatures leave theirs to those who can be heard.
    if (tone.gain < kFaintestGain && !file.IsStreamed()) {
        speakers_->Stop(std::exchange(sound.voice, 0));
        // Lets the sound start again once it is loud enough.
        sound.hasSounded = false;
    } else if (!sound.hasSounded || (sound.loop && !file.IsStreamed() && !speakers_->IsPlaying(sound.voice))) {
        // Starting at `sound.time` makes a returning sound join where the clock has got to. A
        // one-shot that is refused a voice still counts as having sounded and is not tried again,
        // while a short loop asks every frame.
        sound.voice = speakers_->Play(file, tone, sound.time);
        sound.hasSounded = true;
    } else {
        speakers_->SetTone(sound.voice, tone);
    }
}

}  // namespace kelvarra
