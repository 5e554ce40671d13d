/*
 * Hands web addresses and shared pictures to the desktop through `SDL_OpenURL`. A picture's path
 * is first turned into a file address by `FileAddress`. Both availability checks search the PATH
 * anew at each call, and nothing is cached.
 */
#include "platform/desktop/desktop_opener.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include <SDL.h>
#include <unistd.h>

#include "engine/log.h"

namespace kelvarra {

namespace {

/// SDL starts this program, and reports success even where it is not installed.
bool HasOpener() {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + "/xdg-open").c_str(), X_OK) == 0) return true;
    }
    return false;
}

std::string FileAddress(const std::filesystem::path& file) {
    std::string address = "file://";
    // The bytes are unsigned because `std::isalnum` is undefined for negative values. The name `a
    // b.png` comes out as `a%20b.png`.
    for (const unsigned char letter : std::filesystem::absolute(file).string()) {
        const bool isPlain = std::isalnum(letter) || letter == '/' || letter == '.';
        address += isPlain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return address;
}

}  // namespace

bool DesktopLinks::HasBrowser() const {
    return HasOpener();
}

bool DesktopLinks::Launch(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

bool DesktopShareSheet::IsAvailable() const {
    return HasOpener();
}

void DesktopShareSheet::Share(const SharedPicture& picture, std::function<void()> done) {
    if (SDL_OpenURL(FileAddress(picture.file).c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", picture.file.string(), SDL_GetError());
    }
    // Runs after a failure too, so that the caller is not left waiting.
    done();
}

}  // namespace kelvarra
