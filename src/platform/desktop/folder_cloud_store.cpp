/*
 * Keeps three views of the shared values: the file in the cloud folder, `waiting_` with what was
 * set here but not yet uploaded, and `seen_` with the file as of the last synchronization. Setters
 * change only `waiting_`; `Upload` merges it into the file and moves `seen_` forward. Comparing
 * the file with `seen_` shows what other installs changed. Both members are mirrored in the
 * preferences, so they outlast a restart.
 */
#include "platform/desktop/folder_cloud_store.h"

#include "engine/log.h"
#include "platform/preferences.h"
#include "platform/storage/files.h"

namespace kelvarra {

namespace {

constexpr std::string_view kSignedInKey = "CLOUD_SIGNED_IN";
constexpr std::string_view kWaitingKey = "CLOUD_WAITING";
constexpr std::string_view kSeenKey = "CLOUD_SEEN";

// An integer passes only if it fits an int: 3000000000 would turn into -1294967296 and so differ
// from its double.
bool IsValue(const Json& value) {
    return value.is_string() || (value.is_number_integer() && value.get<double>() == value.get<int>());
}

Json StoredObject(const Preferences& preferences, std::string_view key) {
    Json object = Json::parse(preferences.GetText(key), nullptr, false);
    return object.is_object() ? object : Json::object();
}

std::optional<std::string> TextIn(const Json& object, const std::string& key) {
    if (!object.contains(key)) return std::nullopt;
    return object[key].is_string() ? object[key].get<std::string>() : ToText(object[key]);
}

std::vector<CloudStore::Change> Differences(const Json& cloud, const Json& seen) {
    // Holding the keys of both sides finds removals too. With coins 5 and level 2 seen, and only
    // coins 9 in the cloud, coins goes from 5 to 9 and level has no cloud value.
    Json both = seen;
    both.update(cloud);
    std::vector<CloudStore::Change> changes;
    for (const auto& [key, value] : both.items()) {
        CloudStore::Change change{key, TextIn(cloud, key), TextIn(seen, key)};
        if (change.cloudValue != change.cachedValue) changes.push_back(std::move(change));
    }
    return changes;
}

}  // namespace

FolderCloudStore::FolderCloudStore(const std::filesystem::path& cloudFolder, SaveFolder& saveFolder,
                                   Preferences& preferences)
    : file_(cloudFolder / "store.json", saveFolder, IsValue, "whole numbers and texts"),
      preferences_(preferences),
      waiting_(StoredObject(preferences, kWaitingKey)),
      seen_(StoredObject(preferences, kSeenKey)) {
    // What a killed game was writing there would otherwise pile up.
    RemoveAbandonedDrafts(cloudFolder);
    if (IsAvailable()) DropOvertakenValues();
}

FolderCloudStore::~FolderCloudStore() {
    std::vector<Change> unheard;
    // No event is raised for what this finds. The preferences have to outlive the store, as the
    // upload writes to them.
    if (IsAvailable() && !waiting_.empty()) Upload(unheard);
}

bool FolderCloudStore::IsAvailable() const {
    return preferences_.GetInt(kSignedInKey) == 1;
}

void FolderCloudStore::SetAvailable(bool available) {
    // Comes before the `Save`, so that the dropped values and the new state are stored together.
    if (available) DropOvertakenValues();
    preferences_.SetInt(kSignedInKey, available);
    preferences_.Save();
    onUserChanged.Raise("local", available ? "Available" : "NoAccount");
}

int FolderCloudStore::GetInt(std::string_view key) const {
    return Get(key, 0).get<int>();
}

std::string FolderCloudStore::GetText(std::string_view key) const {
    return Get(key, "").get<std::string>();
}

Json FolderCloudStore::Get(std::string_view key, const Json& absent) const {
    // A value set here wins over the cloud's, so it reads back before it is uploaded.
    const Json source = waiting_.contains(key) ? waiting_ : IsAvailable() ? file_.Read() : seen_;
    Json value = source.value(std::string(key), absent);
    if (IsValue(value) && value.is_string() == absent.is_string()) return value;
    throw StorageError(
        fmt::format("The cloud's value for {} should be {}.", key, absent.is_string() ? "a text" : "a whole number"));
}

void FolderCloudStore::Set(std::string_view key, Json value) {
    waiting_[std::string(key)] = std::move(value);
    preferences_.SetText(kWaitingKey, ToText(waiting_));
    preferences_.Save();
}

// Otherwise the few coins earned on a new install would, on signing in, overwrite the balance it came to restore.
void FolderCloudStore::DropOvertakenValues() {
    try {
        for (const Change& change : Differences(file_.Read(), seen_)) {
            // With 5 seen, 7 waiting and 9 in the cloud, the 7 is dropped; had the cloud still
            // held 5, it would stay.
            if (change.cloudValue) waiting_.erase(change.key);
        }
        preferences_.SetText(kWaitingKey, ToText(waiting_));
    } catch (const StorageError& error) {
        Log::Warning("{}", error.what());
    }
}

ServiceResult FolderCloudStore::Synchronize() {
    std::vector<Change> changes;
    const ServiceResult result = IsAvailable() ? Upload(changes) : ServiceResult{false, "You are not signed in."};
    if (!changes.empty()) onDataChanged.Raise(changes);
    onSynchronized.Raise(result.success);
    return result;
}

ServiceResult FolderCloudStore::Upload(std::vector<Change>& changes) {
    try {
        Json cloud = file_.ReadOrRepair(seen_);
        // Has to precede the merge, or this install's own values would be listed as changes by
        // others.
        changes = Differences(cloud, seen_);
        cloud.update(waiting_);
        if (!waiting_.empty()) file_.Write(cloud);
        // Reached only once any write has succeeded; a throw before this leaves `waiting_` and
        // `seen_` as they were for the next try.
        seen_ = std::move(cloud);
    } catch (const std::runtime_error& error) {
        Log::Warning("{}", error.what());
        return {false, error.what()};
    }
    waiting_ = Json::object();
    preferences_.Remove(kWaitingKey);
    preferences_.SetText(kSeenKey, ToText(seen_));
    preferences_.Save();
    return {};
}

}  // namespace kelvarra
