#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/analytics.h"

namespace kelvarra {

/// Analytics as a file of one JSON object a line. A full file becomes `NAME.old`, in place of the one before.
class FileAnalytics final : public Analytics {
public:
    static constexpr std::uintmax_t kLargestFile = 512 * 1024;

    explicit FileAnalytics(std::filesystem::path path) : path_(std::move(path)) {}

    void Start(std::function<void(std::string_view problem)> done) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

private:
    void Open();
    void Append(const std::string& line);

    std::filesystem::path path_;
    std::ofstream file_;
    std::uintmax_t size_ = 0;
};

}  // namespace kelvarra
