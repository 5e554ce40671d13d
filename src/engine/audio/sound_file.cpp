/*
 * Reads the length of each sound file on first request and shares the result.
 */
#include "engine/audio/sound_file.h"

#include <map>
#include <mutex>

#include "engine/audio/vorbis_reader.h"

namespace kelvarra {

const SoundFile& SoundFile::At(const std::filesystem::path& path) {
    static std::mutex mutex;
    static std::map<std::string, SoundFile> files;
    // Held during the read, so two threads cannot both read one file.
    const std::lock_guard lock(mutex);
    if (const auto known = files.find(path.string()); known != files.end()) return known->second;
    const VorbisReader reader(path);
    const float seconds = static_cast<float>(reader.Frames()) / static_cast<float>(reader.Rate());
    // Map entries do not move, so references given out earlier stay valid.
    return files[path.string()] = {path, seconds};
}

}  // namespace kelvarra
