#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

namespace kelvarra {

/// Plays one main clip, and any number of one-shots beside it. Sound runs in real time, whatever the time scale.
/// A disabled source starts nothing; disabling stops the main clip and lets the one-shots ring out.
class AudioSource : public Component {
public:
    /// Takes effect at the next `Play`.
    Clip clip;
    bool loop = false;
    /// 0 to 1; it applies to the one-shots too.
    float volume = 1;
    /// A one-shot keeps the pitch that it started with.
    float pitch = 1;
    /// Heard fully up to half this distance from the listener and not at all beyond it; 0 is heard everywhere.
    float range = 0;
    bool playOnEnable = false;

    /// Plays the main clip from where it was paused, or else from its start.
    void Play();
    void Pause();
    /// Stops the one-shots too.
    void Stop();
    void PlayOneShot(Clip oneShot);

    /// A later fade, or `SetVolume`, ends this one.
    Tween FadeTo(float target, float seconds);
    void SetVolume(float value);

    /// Of the main clip.
    bool IsPlaying() const;
    /// Seconds into the main clip.
    float PlaybackTime() const;
    /// Jumps there if the main clip is playing; otherwise the next `Play` starts there.
    void SetPlaybackTime(float seconds);

    static void Describe(Schema<AudioSource>& type);

private:
    struct Cue {
        Clip clip;
        float time = 0;
    };

    // Wider than `IsRunning`, so that a neighbour may play from its own `OnWake` or `OnEnable`.
    bool CanSound() const { return IsEnabled() && Object().IsActive() && !IsDestroyed(); }
    void OnEnable() override;
    void OnDisable() override;

    /// Where the next `Play` starts, provided that the clip is still the same.
    Cue cue_;
    Tween fade_;
};

}  // namespace kelvarra
