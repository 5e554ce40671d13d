#pragma once

#include <filesystem>
#include <functional>
#include <span>

namespace kelvarra {

/// What a stretch of loopback output sounds like, taken as one pure tone.
struct Heard {
    /// 1 for a test tone played at full volume.
    float gain = 0;
    /// 0 in silence.
    float hertz = 0;
    /// The largest step between neighbouring samples, against that of a smooth tone: a click takes it well above 1.
    float roughness = 0;
};

Heard Hear(std::span<const float> samples);

/// Runs the game, at 60 frames a second, in step with its loopback speakers. After a few frames in which changes
/// settle, it listens for `seconds`.
Heard HearFrames(const std::function<void()>& runFrame, float seconds);

/// Writes a sine tone as an Ogg Vorbis file.
void WriteTone(const std::filesystem::path& file, float hertz, float seconds);

}  // namespace kelvarra
