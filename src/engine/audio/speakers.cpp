/*
 * Plays sounds through OpenAL, on the default device or into memory. Short sounds are decoded
 * whole into buffers that are kept and shared; long ones are streamed in chunks. `Play` creates
 * voices that `voices_` owns, while the decoder gets only weak references to streams and a queue
 * of buffers to decode. On a real device a background thread does that work; on a loopback device
 * `Render` feeds the streams itself.
 */
#include "engine/audio/speakers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/voice.h"
#include "engine/log.h"

namespace kelvarra {

namespace {

constexpr std::chrono::milliseconds kFeedInterval(100);
constexpr std::size_t kRenderStep = 2048;

}  // namespace

/// An open device with its context made current.
struct Speakers::Context {
    ALCdevice* device;
    ALCcontext* context;

    /// Takes over `device`; null when that is null or cannot play.
    static std::unique_ptr<Context> On(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        auto opened = std::make_unique<Context>(device, alcCreateContext(device, attributes));
        // On failure `opened` is destroyed here, which closes the device as well.
        return opened->context && alcMakeContextCurrent(opened->context) ? std::move(opened) : nullptr;
    }

    ~Context() {
        // A context must not be current when it is destroyed, and the device can close only after
        // its contexts are gone.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
    }
};

std::unique_ptr<Speakers> Speakers::Open() {
    // The music is mixed already; filtering it for headphones would only colour it.
    constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    auto context = Context::On(alcOpenDevice(nullptr), kAttributes);
    if (!context) {
        Log::Warning("No audio device; the game runs without sound");
        return nullptr;
    }
    std::unique_ptr<Speakers> speakers(new Speakers(std::move(context)));
    // The thread starts last, when the object it works on is complete.
    speakers->decoder_ = std::jthread(std::bind_front(&Speakers::DecodeInBackground, speakers.get()));
    return speakers;
}

std::unique_ptr<Speakers> Speakers::OpenLoopback() {
    constexpr ALCint kAttributes[] = {
        ALC_FREQUENCY, kLoopbackRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    auto context = Context::On(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
    if (!context) throw std::runtime_error("OpenAL has no loopback device");
    return std::unique_ptr<Speakers>(new Speakers(std::move(context)));
}

Speakers::Speakers(std::unique_ptr<Context> context) : context_(std::move(context)) {}

// Members go in reverse order of declaration, and that order matters: the decoder is stopped and
// joined first, then voices go before the buffers they play, and the context goes last.
Speakers::~Speakers() = default;

void Speakers::Prepare(const SoundFile& file) {
    // A buffer that exists is already queued, decoded or in use.
    if (file.IsStreamed() || buffers_.contains(&file)) return;
    const std::lock_guard lock(mutex_);
    // The queue may hold a plain pointer because buffers are kept until the speakers are
    // destroyed.
    undecoded_.push_back(&BufferOf(file));
    wake_.notify_one();
}

Speakers::VoiceId Speakers::Play(const SoundFile& file, const Tone& tone, float from) {
    // Ended voices go first, so that they do not count against the limits.
    std::erase_if(voices_, [](const auto& entry) { return entry.second->HasEnded(); });
    if (file.IsStreamed()) {
        const auto stream = std::make_shared<StreamedVoice>(file, tone, from);
        // This is the owning reference; erasing it is what ends the stream.
        voices_[++lastId_] = stream;
        const std::lock_guard lock(mutex_);
        streams_.push_back(stream);
        hasNewStream_ = true;
        wake_.notify_one();
        return lastId_;
    }
    // Streams returned above, so the limits neither refuse nor evict them.
    if (!MakeRoom(file, tone.gain)) return 0;
    // If the decoder has not reached this buffer yet, it is decoded here and the call waits.
    voices_[++lastId_] = std::make_shared<BufferedVoice>(file, BufferOf(file), tone, from);
    return lastId_;
}

void Speakers::SetTone(VoiceId id, const Tone& tone) {
    const auto found = voices_.find(id);
    if (found != voices_.end() && found->second->CurrentTone() != tone) found->second->SetTone(tone);
}

void Speakers::Stop(VoiceId id) {
    SetTone(id, {.gain = 0});  // The decoder may hold on to a stream a moment longer.
    voices_.erase(id);
}

bool Speakers::IsPlaying(VoiceId id) const {
    const auto found = voices_.find(id);
    return found != voices_.end() && !found->second->HasEnded();
}

std::vector<float> Speakers::Render(float seconds) {
    std::vector<float> samples(std::lround(seconds * kLoopbackRate));
    // Feeding between small steps keeps streams from running dry: half a second is 22050 samples,
    // rendered in 11 steps, the last of 1570.
    for (std::size_t done = 0; done < samples.size(); done += kRenderStep) {
        FeedStreams();
        alcRenderSamplesSOFT(context_->device, &samples[done],
                             static_cast<ALCsizei>(std::min(kRenderStep, samples.size() - done)));
    }
    return samples;
}

SoundBuffer& Speakers::BufferOf(const SoundFile& file) {
    auto& buffer = buffers_[&file];
    if (!buffer) buffer = std::make_unique<SoundBuffer>(file);
    return *buffer;
}

bool Speakers::MakeRoom(const SoundFile& file, float gain) {
    std::vector<VoiceId> all;
    std::vector<VoiceId> alike;
    for (const auto& [id, voice] : voices_) {
        if (!voice->File().IsStreamed()) all.push_back(id);
        if (&voice->File() == &file) alike.push_back(id);
    }
    // A fifth copy of one sound competes only with the other four, even when there is room among
    // the 32.
    const bool isRepeated = alike.size() >= kMostVoicesOfOneSound;
    if (!isRepeated && all.size() < kMostVoices) return true;

    const auto toneOf = [this](VoiceId id) { return voices_.at(id)->CurrentTone(); };
    // Ids grow and the map is sorted by them, so among equally quiet voices the first found is the
    // oldest.
    const VoiceId weakest = std::ranges::min(isRepeated ? alike : all, {}, [&](VoiceId id) { return toneOf(id).gain; });
    // A loop asks for its voice back every frame, so loops of one loudness would forever evict each other.
    const Tone rival = toneOf(weakest);
    // Against a loop at 0.5, a new sound at 0.5 is refused; against a sound that does not loop, it
    // takes the voice.
    if (rival.loop ? gain <= rival.gain : gain < rival.gain) return false;
    voices_.erase(weakest);
    return true;
}

void Speakers::DecodeInBackground(std::stop_token stop) {
    while (!stop.stop_requested()) {
        FeedStreams();
        std::unique_lock lock(mutex_);
        wake_.wait_for(lock, stop, kFeedInterval, [this] { return hasNewStream_ || !undecoded_.empty(); });
        // One buffer is decoded per pass, so streams are fed between two decodings.
        if (undecoded_.empty()) continue;
        SoundBuffer* buffer = undecoded_.front();
        undecoded_.pop_front();
        // Decoding is slow; holding the lock would make `Prepare` and `Play` wait for it.
        lock.unlock();
        buffer->Name();
    }
}

void Speakers::FeedStreams() {
    std::unique_lock lock(mutex_);
    // Cleared under the same lock as the copy below, so a stream added later sets it again and
    // wakes the decoder.
    hasNewStream_ = false;
    std::erase_if(streams_, [](const auto& stream) { return stream.expired(); });
    const auto streams = streams_;
    lock.unlock();
    for (const auto& stream : streams) {
        // The shared pointer keeps the voice alive while it is fed, even if `Stop` erases it
        // meanwhile.
        if (const auto alive = stream.lock()) alive->Feed();
    }
}

}  // namespace kelvarra
