#pragma once

#include <filesystem>

namespace kelvarra {

/// A sound on disk whose header has been read. It lasts as long as the process and never changes.
struct SoundFile {
    std::filesystem::path path;
    float seconds = 0;

    /// Reads each file once. Throws std::runtime_error when it is not a sound.
    static const SoundFile& At(const std::filesystem::path& path);

    /// Long sounds are decoded while they play; short ones once, ahead of their first use.
    bool IsStreamed() const { return seconds > kLongestUnstreamed; }

    static constexpr float kLongestUnstreamed = 6;
};

}  // namespace kelvarra
