/*
 * Appends each event or user property as one JSON line and flushes it at once. `Start` has to come
 * first, since it opens the file. `Append` then counts the bytes itself and goes through `Open`
 * again when the file is full.
 */
#include "platform/desktop/file_analytics.h"

#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace kelvarra {

namespace {

/// Whether a game that was killed as it wrote left its last line unfinished.
bool EndsMidLine(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    // Opened at its end, the file gives its size as the position; an empty one has no last byte to
    // look at.
    if (!file || file.tellg() <= 0) return false;
    file.seekg(-1, std::ios::end);
    return file.get() != '\n';
}

}  // namespace

void FileAnalytics::Start(std::function<void(std::string_view)> done) {
    Open();
    done(file_ ? "" : "cannot write " + path_.string());
}

void FileAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    Append(ToText({{"event", name}, {"parameters", values}}));
}

void FileAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Append(ToText({{"property", name}, {"value", value}}));
}

void FileAnalytics::Open() {
    const bool isCut = EndsMidLine(path_);
    file_ = std::ofstream(path_, std::ios::app);
    std::error_code error;
    size_ = std::filesystem::file_size(path_, error);
    if (error) size_ = 0;
    // Otherwise the next line would run on from the broken one.
    if (isCut && file_ << '\n') ++size_;
}

void FileAnalytics::Append(const std::string& line) {
    // With 524,000 bytes written, a line of 287 still fits, its line break filling the file to
    // exactly 524,288, while one of 288 starts a new file.
    if (size_ + line.size() >= kLargestFile) {
        std::error_code error;
        std::filesystem::rename(path_, WithSuffix(path_, ".old"), error);
        // The line is dropped, and the next one tries the rename again.
        if (error) return;
        Open();
    }
    file_ << line << '\n' << std::flush;
    size_ += line.size() + 1;
}

}  // namespace kelvarra
