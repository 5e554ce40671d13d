#pragma once

#include <string_view>

namespace kelvarra {

class Node;
class Reader;
struct SoundFile;

/// A sound or a piece of music, named like `sounds/bite` or `music/reef`. The empty clip plays nothing.
class Clip {
public:
    Clip() = default;
    /// Throws std::invalid_argument when there is no such sound.
    explicit Clip(std::string_view name);
    static Clip FromData(const Node& node, Reader& reader);

    /// In seconds at a pitch of 1, with or without a device.
    float Length() const;

    explicit operator bool() const { return file_ != nullptr; }
    bool operator==(const Clip&) const = default;

private:
    friend class Audio;

    const SoundFile* file_ = nullptr;
};

}  // namespace kelvarra
