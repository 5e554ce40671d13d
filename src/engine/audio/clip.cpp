/*
 * Turns a name into a pointer to a shared `SoundFile`, so copies of a clip are cheap and compare
 * equal when they name the same file.
 */
#include "engine/audio/clip.h"

#include <fmt/format.h>

#include "engine/audio/audio.h"
#include "engine/data/node.h"

namespace kelvarra {

Clip::Clip(std::string_view name) {
    const std::filesystem::path path = Engine::Options().assets.built / fmt::format("{}.ogg", name);
    try {
        file_ = &SoundFile::At(path);
    } catch (const std::runtime_error& error) {
        // A file that exists but cannot be read is reported apart from a wrong name.
        if (std::filesystem::exists(path)) {
            throw std::invalid_argument(fmt::format("expected the sound {} to be whole: {}", name, error.what()));
        }
        throw std::invalid_argument(fmt::format("expected the name of a sound or a piece of music, found '{}'", name));
    }
    // Without speakers the clip still has its length, but nothing is decoded.
    if (Speakers* speakers = Audio::GetSpeakers()) speakers->Prepare(*file_);
}

Clip Clip::FromData(const Node& node, Reader&) {
    return Clip(node.Text());
}

float Clip::Length() const {
    return file_ ? file_->seconds : 0;
}

}  // namespace kelvarra
