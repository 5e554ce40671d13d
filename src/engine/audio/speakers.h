#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/sound_file.h"

namespace kelvarra {

class SoundBuffer;
class StreamedVoice;
class Voice;

/// How a sound is being played.
struct Tone {
    float gain = 1;
    float pitch = 1;
    bool loop = false;

    bool operator==(const Tone&) const = default;
};

/// The sound device. Decoding runs on a thread of its own, so it neither slows a frame nor suffers from a slow one.
/// A process has at most one at a time.
class Speakers {
public:
    /// Names a voice. 0, and the id of a voice that has ended, may be used freely and name nothing.
    using VoiceId = std::uint64_t;

    static constexpr int kLoopbackRate = 44100;
    /// Limits on short sounds; the quietest, then the oldest, gives way.
    static constexpr int kMostVoices = 32;
    static constexpr int kMostVoicesOfOneSound = 4;

    /// The system's default output, or null when it has none.
    static std::unique_ptr<Speakers> Open();
    /// A device that plays only into `Render`. Throws when the library has none.
    static std::unique_ptr<Speakers> OpenLoopback();
    ~Speakers();

    /// Has a short sound decoded ahead of its first use.
    void Prepare(const SoundFile& file);

    /// Starts `from` seconds in. Gives 0 when the limits leave no room for a sound this quiet.
    VoiceId Play(const SoundFile& file, const Tone& tone, float from = 0);
    void SetTone(VoiceId id, const Tone& tone);
    void Stop(VoiceId id);
    bool IsPlaying(VoiceId id) const;

    /// Of a loopback device: the next `seconds` of what it plays, in mono.
    std::vector<float> Render(float seconds);

private:
    struct Context;

    explicit Speakers(std::unique_ptr<Context> context);

    SoundBuffer& BufferOf(const SoundFile& file);
    bool MakeRoom(const SoundFile& file, float gain);
    void DecodeInBackground(std::stop_token stop);
    void FeedStreams();

    std::unique_ptr<Context> context_;
    std::map<const SoundFile*, std::unique_ptr<SoundBuffer>> buffers_;
    std::map<VoiceId, std::shared_ptr<Voice>> voices_;
    VoiceId lastId_ = 0;

    std::mutex mutex_;  // Guards the work that is handed to the decoder: the next three.
    std::vector<std::weak_ptr<StreamedVoice>> streams_;
    std::deque<SoundBuffer*> undecoded_;
    bool hasNewStream_ = false;
    std::condition_variable_any wake_;
    std::jthread decoder_;
};

}  // namespace kelvarra
