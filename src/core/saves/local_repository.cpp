/*
 * Opens the save database with its tables, and runs transactions that may nest. The constructor
 * does the opening, so the first call to Instance() is where a failure to open surfaces.
 * Transaction keeps a depth count, which Store reads to decide whether a refused write is
 * swallowed or passed up.
 */
#include "core/saves/local_repository.h"

#include "engine/log.h"
#include "platform/device.h"

namespace kelvarra {

namespace {

constexpr const char* kFileName = "brackwend.sqlite";

template <class... M>
void CreateTables(Database& database) {
    // Stops the build if the repository lacks one of the required operations for a listed record
    // type.
    static_assert((IRepository<LocalRepository, M> && ...));
    (Table<M>(database).Create(), ...);
}

/// Empty when the game ships without a database of its own.
std::filesystem::path PackagedCopy() {
    // The folders are tried in their listed order, and the first that holds the file wins.
    for (const auto& folder : Engine::Options().assets.data) {
        if (std::filesystem::exists(folder / kFileName)) return folder / kFileName;
    }
    return {};
}

Database Open() {
    SaveFolder& folder = Device::Get().saveFolder;
    // Checked before the database is constructed, as the file may exist by the time setUp reads
    // the answer.
    const bool isMissing = !std::filesystem::exists(folder.File(kFileName));
    if (isMissing) Log::Debug("Database not in Persistent path");
    const auto setUp = [&](Database& database) {
        if (isMissing) Log::Debug("Database written");
        Log::Debug("Final PATH: {}", folder.File(kFileName).string());
        CreateTables<LevelProgress, CharacterProgress, AchievementProgress, DailyQuestProgress, FriendProgress,
                     ChallengeProgress>(database);
    };
    return {folder, kFileName, setUp, PackagedCopy()};
}

}  // namespace

LocalRepository::LocalRepository() : database_(Open()) {}

bool LocalRepository::Transaction(const std::function<void()>& work) {
    // Lowers the count on every way out, exceptions included. A count left raised would make Store
    // rethrow refused writes outside a transaction.
    struct Depth {
        explicit Depth(int& depth) : depth_(++depth) {}
        ~Depth() { --depth_; }
        int& depth_;
    } depth(transactions_);
    // The outermost call runs with the count at 1 and one inside it at 2. A refused write leaves
    // the inner call as an exception, and the outer call turns it into false.
    try {
        database_.Transaction(work);
        return true;
    } catch (const RefusedWrite&) {
        // One within another fails as a whole.
        if (transactions_ > 1) throw;
        return false;
    }
}

LocalRepository& LocalRepository::Instance() {
    return Engine::Get<LocalRepository>();
}

}  // namespace kelvarra
