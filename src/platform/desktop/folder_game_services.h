#pragma once

#include <filesystem>

#include "platform/desktop/json_file.h"
#include "platform/game_services.h"

namespace kelvarra {

class FolderCloudStore;

/// An account that is no more than the use of a cloud folder, with the leaderboards in `leaderboards.json` there.
class FolderGameServices final : public GameServices {
public:
    static constexpr std::size_t kShownScores = 10;

    FolderGameServices(const std::filesystem::path& cloudFolder, SaveFolder& saveFolder, FolderCloudStore& store);

    bool IsSignedIn() const override;
    void SignIn() override;
    void SignOut() override;
    ServiceResult ReportScore(std::string_view leaderboard, const LeaderboardScore& score) override;
    std::vector<LeaderboardScore> TopScores(std::string_view leaderboard,
                                            std::chrono::sys_seconds since) const override;

private:
    std::filesystem::path cloudFolder_;
    JsonFile file_;
    FolderCloudStore& store_;
};

}  // namespace kelvarra
