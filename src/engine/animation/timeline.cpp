/*
 * Turns the written tracks, active ranges and signals into one clip with a puppet, and plays it by
 * moving `time_` and posing at full weight. `Performing` builds this pair on first use and keeps
 * it. `Advance` collects the signals it passes before it moves the time, and calls them after
 * posing, so they find the scene at the new moment.
 */
#include "engine/animation/timeline.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(Timeline, Playback);

void Timeline::Describe(Schema<Timeline>& type) {
    type.Field("playOnStart", &Timeline::playOnStart);
    type.Field("seconds", &Timeline::seconds_).AtLeast(0);
    type.Field("ease", &Timeline::ease_);
    type.Field("tracks", &Timeline::tracks_);
    type.Field("active", &Timeline::active_);
    type.Field("signals", &Timeline::signals_);
    type.Operation("Play", &Timeline::Play);
    type.Operation("Pause", &Timeline::Pause);
    type.Operation("Resume", &Timeline::Resume);
    type.Operation("SetTime", &Timeline::SetTime);
}

// Depends on the order of the members: `ReadClip` fills `cast` while making `clip`, and the puppet
// then binds the filled cast and keeps pointing to it.
Timeline::Performance::Performance(const Timeline& timeline)
    : clip(timeline.ReadClip(cast)), puppet(cast, timeline.Object()) {}

AnimationClip Timeline::ReadClip(Cast& cast) const {
    AnimationClip clip{.seconds = seconds_};
    clip.ReadTracks(tracks_, {.ease = ease_}, cast);
    clip.ReadActiveRanges(active_, cast);
    clip.ReadCues(signals_, cast);
    return clip;
}

Timeline::Performance& Timeline::Performing() {
    return performance_ ? *performance_ : performance_.emplace(*this);
}

void Timeline::Validate() const {
    // Reading and binding throw on what they cannot find; the result itself is not kept.
    const Performance trial(*this);
}

void Timeline::OnEnable() {
    Performing();
    AdvanceWhileEnabled<Stage::Timelines>();
}

// Not from the beginning: something that started earlier may have skipped ahead.
void Timeline::OnStart() {
    if (!playOnStart) return;
    Resume();
    Pose();
}

void Timeline::Play() {
    Resume();
    // Other code may have moved the objects since the last pose, so the first moment is written
    // even where its values were the last shown.
    Performing().puppet.Invalidate();
    SetTime(0);
}

void Timeline::SetTime(float seconds) {
    time_ = std::clamp(seconds, 0.f, Performing().clip.seconds);
    Pose();
}

void Timeline::Advance(float seconds) {
    if (!isPlaying_) return;
    const auto& [cast, clip, puppet] = Performing();
    std::vector<size_t> calls;
    clip.CollectCalls(time_, time_ + seconds * speed, calls);
    time_ += seconds * speed;
    if (time_ > clip.seconds) isPlaying_ = false;
    Pose();
    puppet.Call(calls);
}

void Timeline::Pose() {
    auto& [cast, clip, puppet] = Performing();
    puppet.Mix(clip, time_, 1);
    puppet.EndLayer();
    puppet.Show();
}

}  // namespace kelvarra
