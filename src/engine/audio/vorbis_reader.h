#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace kelvarra {

/// Decodes a mono or stereo Ogg Vorbis file to interleaved 16-bit samples.
class VorbisReader {
public:
    /// Throws std::runtime_error when the file is missing, empty or of another kind.
    explicit VorbisReader(const std::filesystem::path& file);
    ~VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    int Channels() const { return channels_; }
    int Rate() const { return rate_; }
    std::int64_t Frames() const { return frames_; }

    void Seek(double seconds);
    /// Returns how many samples were read: fewer than asked only at the end, which with `loop` never comes.
    std::size_t Read(std::span<std::int16_t> samples, bool loop);

private:
    OggVorbis_File file_{};
    int channels_ = 0;
    int rate_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace kelvarra
