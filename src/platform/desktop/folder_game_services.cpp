/*
 * Lets the sign-in state of the cloud store serve as the account, and keeps each leaderboard as a
 * JSON array in one file. `ReportScore` reads the whole file, appends, prunes and writes it back.
 * `TopScores` filters and sorts what it reads but writes nothing, so an unreadable file gives an
 * empty list there and is repaired at the next report.
 */
#include "platform/desktop/folder_game_services.h"

#include <algorithm>

#include "engine/log.h"
#include "platform/desktop/folder_cloud_store.h"
#include "platform/storage/files.h"

namespace kelvarra {

namespace {

// The object check comes first because `value` throws on other types. A missing member reads as
// null and fails its test.
bool IsScore(const Json& entry) {
    return entry.is_object() && entry.value("score", Json()).is_number_integer() &&
           entry.value("tag", Json()).is_string() && entry.value("time", Json()).is_number_integer();
}

bool IsBoard(const Json& board) {
    return board.is_array() && std::all_of(board.begin(), board.end(), IsScore);
}

/// A board is in the order of reporting. A score that a screenful of later ones beat can never be shown again.
Json WithoutBuriedScores(const Json& board) {
    Json kept = Json::array();
    for (auto entry = board.begin(); entry != board.end(); ++entry) {
        // Equal scores count, as `TopScores` puts the newer one first. A 50 followed by nine
        // scores of 50 or more is kept, and a tenth drops it. Earlier scores do not count, since a
        // `since` that admits this entry may leave them out.
        const auto beats = [&](const Json& later) { return later["score"] >= (*entry)["score"]; };
        if (std::cmp_less(std::count_if(entry + 1, board.end(), beats), FolderGameServices::kShownScores))
            kept.push_back(*entry);
    }
    return kept;
}

}  // namespace

FolderGameServices::FolderGameServices(const std::filesystem::path& cloudFolder, SaveFolder& saveFolder,
                                       FolderCloudStore& store)
    : cloudFolder_(cloudFolder),
      file_(cloudFolder / "leaderboards.json", saveFolder, IsBoard, "lists of scores"),
      store_(store) {}

bool FolderGameServices::IsSignedIn() const {
    return store_.IsAvailable();
}

void FolderGameServices::SignIn() {
    // Checked first, so that a folder that cannot be prepared leaves the sign-in state as it was.
    if (const std::error_code error = PrepareFolder(cloudFolder_)) {
        onSignInChanged.Raise(
            {false, fmt::format("Cannot write to the cloud folder {}: {}", cloudFolder_.string(), error.message())});
        return;
    }
    store_.SetAvailable(true);
    onSignInChanged.Raise({});
}

void FolderGameServices::SignOut() {
    store_.SetAvailable(false);
    onSignInChanged.Raise({});
}

ServiceResult FolderGameServices::ReportScore(std::string_view leaderboard, const LeaderboardScore& score) {
    if (!IsSignedIn()) return {false, "You are not signed in."};
    try {
        Json boards = file_.ReadOrRepair(Json::object());
        // A leaderboard's first score creates a null here, which `push_back` turns into an array.
        Json& board = boards[std::string(leaderboard)];
        board.push_back({{"score", score.score}, {"tag", score.tag}, {"time", score.time.time_since_epoch().count()}});
        board = WithoutBuriedScores(board);
        file_.Write(boards);
        return {};
    } catch (const std::runtime_error& error) {
        return {false, error.what()};
    }
}

std::vector<LeaderboardScore> FolderGameServices::TopScores(std::string_view leaderboard,
                                                            std::chrono::sys_seconds since) const {
    std::vector<LeaderboardScore> scores;
    if (!IsSignedIn()) return scores;
    try {
        for (const Json& entry : file_.Read().value(std::string(leaderboard), Json::array())) {
            const std::chrono::sys_seconds time{std::chrono::seconds(entry["time"].get<std::int64_t>())};
            if (time >= since) scores.push_back({entry["score"], entry["tag"], time});
        }
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
    }
    std::ranges::sort(scores, std::greater(), [](const auto& entry) { return std::pair(entry.score, entry.time); });
    // The minimum keeps a short list from being padded with empty scores.
    scores.resize(std::min(scores.size(), kShownScores));
    return scores;
}

}  // namespace kelvarra
