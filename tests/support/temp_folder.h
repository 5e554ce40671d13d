/*
 * Gives tests a scratch folder tied to an object's lifetime, and helpers to read and write whole
 * files.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace kelvarra {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "kelvarra-XXXXXX";
        // Fills in the X's within `pattern` itself, which then holds the real path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ostringstream content;
    // A file that cannot be opened reads as an empty string.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return content.str();
}

/// Creates the folders above the file too.
inline void WriteFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace kelvarra
