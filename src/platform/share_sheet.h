#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace kelvarra {

/// A picture file with the words that go with it.
struct SharedPicture {
    std::filesystem::path file;
    std::string subject;
    std::string text;
};

/// Hands a picture to the player's other applications.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual bool IsAvailable() const = 0;
    /// `done` is called on the main thread when the sheet has closed, whatever the player chose.
    virtual void Share(const SharedPicture& picture, std::function<void()> done) = 0;
};

}  // namespace kelvarra
