#pragma once

#include <optional>

#include "engine/animation/playback.h"
#include "engine/animation/puppet.h"

namespace kelvarra {

/// Plays a cutscene: tracks over the scene's objects, the times at which objects are active, and signals.
/// It leaves everything as its last moment has it.
class Timeline final : public Playback {
public:
    bool playOnStart = true;

    /// From the beginning.
    void Play();
    void Pause() { isPlaying_ = false; }
    void Resume() { isPlaying_ = true; }
    /// Jumps there and shows that moment, playing or not. The signals that it jumps over are not sent.
    void SetTime(float seconds);

    bool IsPlaying() const { return isPlaying_; }
    float CurrentTime() const { return static_cast<float>(time_); }

    void Advance(float seconds) override;

    static void Describe(Schema<Timeline>& type);

private:
    /// The written timeline, read and bound to the scene.
    struct Performance {
        explicit Performance(const Timeline& timeline);

        Cast cast;
        AnimationClip clip;
        Puppet puppet;
    };

    void Validate() const override;
    void OnEnable() override;
    void OnStart() override;

    AnimationClip ReadClip(Cast& cast) const;
    Performance& Performing();
    void Pose();

    float seconds_ = 0;
    Ease ease_ = AnimationClip::Style().ease;
    Node tracks_;
    Node active_;
    Node signals_;

    std::optional<Performance> performance_;
    double time_ = 0;
    bool isPlaying_ = false;
};

}  // namespace kelvarra
