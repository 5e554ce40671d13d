/*
 * Measures sound as if it were one sine tone, and makes such tones with the sox program.
 * HearFrames gathers what the speakers render frame by frame and hands it to Hear, which works out
 * loudness, pitch and smoothness. Gain is relative to the amplitude that WriteTone uses.
 */
#include "support/hearing.h"

#include <cmath>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/math/geometry.h"

namespace kelvarra {

namespace {

constexpr float kToneAmplitude = 0.5f;
constexpr float kSilence = 1e-3f;

}  // namespace

Heard Hear(std::span<const float> samples) {
    float energy = 0;
    float largestStep = 0;
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
        crossings += (samples[i] < 0) != (samples[i - 1] < 0);
    }
    const auto count = static_cast<float>(samples.size());
    // The mean square of a sine is half its squared amplitude, hence the 2.
    const float amplitude = std::sqrt(2 * energy / count);
    // Returning here also keeps silence, which has no crossings, from dividing by zero below.
    if (amplitude < kSilence) return {};
    // A cycle crosses zero twice: 880 crossings in one second make 440 hertz.
    const float cyclesPerSample = static_cast<float>(crossings) / 2 / count;
    // A sine climbs by at most 2 * pi * cycles per sample * amplitude from one sample to the next.
    return {amplitude / kToneAmplitude, cyclesPerSample * Speakers::kLoopbackRate,
            largestStep / (2 * kPi * cyclesPerSample * amplitude)};
}

Heard HearFrames(const std::function<void()>& runFrame, float seconds) {
    constexpr float kFrame = 1.f / 60;
    constexpr int kSettlingFrames = 3;
    std::vector<float> samples;
    // Negative frames are run and rendered but not kept: one second runs 63 frames and keeps 60.
    for (int frame = -kSettlingFrames; frame < std::lround(seconds / kFrame); ++frame) {
        runFrame();
        const std::vector<float> played = Audio::GetSpeakers()->Render(kFrame);
        if (frame >= 0) samples.insert(samples.end(), played.begin(), played.end());
    }
    return Hear(samples);
}

void WriteTone(const std::filesystem::path& file, float hertz, float seconds) {
    std::filesystem::create_directories(file.parent_path());
    const std::string command = fmt::format("sox -R -r {} -c 1 -n '{}' synth {} sine {} vol {}",
                                            Speakers::kLoopbackRate, file.string(), seconds, hertz, kToneAmplitude);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("Failed: " + command);
}

}  // namespace kelvarra
