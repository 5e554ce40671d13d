#pragma once

#include <string>

#include "engine/data/type_info.h"

namespace kelvarra {

/// Designer data that is loaded once and shared for the rest of the game. Described like a component.
class Asset : public Referable {
public:
    /// Its resource path; for an asset written in place, its file and line.
    std::string Path() const override { return path_; }
    /// The end of its path: the name of its entry, or else of its file.
    std::string Name() const { return path_.substr(path_.find_last_of("/#") + 1); }

private:
    friend class Resources;

    /// Its fields, and those of everything it refers to, have been read: the place to `Expect` and to precompute.
    virtual void OnLoaded() {}

    std::string path_;
};

}  // namespace kelvarra
