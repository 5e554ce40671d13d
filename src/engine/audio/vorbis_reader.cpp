/*
 * Opens a Vorbis file through vorbisfile, notes its format once, then hands out samples from a
 * decoding position that `Seek` moves and `Read` advances. That position is shared state, so calls
 * on one reader must not overlap.
 */
#include "engine/audio/vorbis_reader.h"

#include <bit>
#include <stdexcept>

namespace kelvarra {

VorbisReader::VorbisReader(const std::filesystem::path& file) {
    if (ov_fopen(file.c_str(), &file_) != 0) throw std::runtime_error(file.string() + " is not an Ogg Vorbis file");
    const vorbis_info& info = *ov_info(&file_, -1);
    channels_ = info.channels;
    rate_ = static_cast<int>(info.rate);
    frames_ = ov_pcm_total(&file_, -1);
    if (channels_ > 2 || frames_ <= 0) {
        // A constructor that throws gets no destructor call, so the opened file has to be closed
        // here.
        ov_clear(&file_);
        throw std::runtime_error(file.string() + " holds no mono or stereo sound");
    }
}

VorbisReader::~VorbisReader() {
    ov_clear(&file_);
}

void VorbisReader::Seek(double seconds) {
    ov_time_seek(&file_, seconds);
}

std::size_t VorbisReader::Read(std::span<std::int16_t> samples, bool loop) {
    constexpr int kBigEndian = std::endian::native == std::endian::big;
    constexpr int kSigned = 1;
    std::size_t filled = 0;
    bool justRewound = false;
    while (filled < samples.size()) {
        const std::span rest = samples.subspan(filled);
        const long bytes = ov_read(&file_, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                                   kBigEndian, sizeof(std::int16_t), kSigned, nullptr);
        if (bytes > 0) {
            filled += bytes / sizeof(std::int16_t);
            justRewound = false;
        } else if (bytes != OV_HOLE) {
            // Two rewinds with no data between them would spin forever, so a pass that yields
            // nothing ends the loop even when looping.
            if (!loop || justRewound || ov_pcm_seek(&file_, 0) != 0) break;
            justRewound = true;
        }
    }
    return filled;
}

}  // namespace kelvarra
