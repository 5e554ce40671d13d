#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include <AL/al.h>

#include "engine/audio/sound_file.h"
#include "engine/audio/speakers.h"
#include "engine/audio/vorbis_reader.h"

namespace kelvarra {

/// A short sound, decoded whole into an OpenAL buffer.
class SoundBuffer {
public:
    explicit SoundBuffer(const SoundFile& file) : file_(file) {}
    ~SoundBuffer();

    /// Decodes on the first call, from whichever thread makes it. 0 when the file could not be read.
    ALuint Name();

private:
    const SoundFile& file_;
    std::once_flag decoded_;
    ALuint name_ = 0;
};

/// One sound coming out of the speakers, until it ends or is destroyed.
class Voice {
public:
    virtual ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    const SoundFile& File() const { return file_; }
    const Tone& CurrentTone() const { return tone_; }
    virtual void SetTone(const Tone& tone);
    virtual bool HasEnded() const;

protected:
    explicit Voice(const SoundFile& file);

    ALuint source_ = 0;

private:
    const SoundFile& file_;
    Tone tone_;
};

class BufferedVoice final : public Voice {
public:
    BufferedVoice(const SoundFile& file, SoundBuffer& buffer, const Tone& tone, float from);

    void SetTone(const Tone& tone) override;
};

/// A long sound. All its reading happens in `Feed`, which one other thread may call.
class StreamedVoice final : public Voice {
public:
    StreamedVoice(const SoundFile& file, const Tone& tone, float from);
    ~StreamedVoice() override;

    void SetTone(const Tone& tone) override;
    bool HasEnded() const override { return isRead_ && Voice::HasEnded(); }

    /// Tops up the queue of decoded sound, and starts it if it is not running.
    void Feed();

private:
    static constexpr std::size_t kChunks = 6;
    static constexpr std::size_t kChunkFrames = 8192;

    bool Open();
    bool QueueChunk();

    float from_;
    std::atomic<bool> loop_ = false;
    std::atomic<bool> isRead_ = false;
    std::optional<VorbisReader> reader_;
    std::array<ALuint, kChunks> chunks_{};
    std::vector<ALuint> freeChunks_;
};

}  // namespace kelvarra
