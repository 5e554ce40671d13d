#pragma once

#include <filesystem>

#include "platform/cloud_store.h"
#include "platform/desktop/json_file.h"

namespace kelvarra {

class Preferences;

/// The cloud store as `store.json` in a folder that several installs may share. The sign-in state, the values that wait
/// to be uploaded and the store as last seen are kept in the preferences.
class FolderCloudStore final : public CloudStore {
public:
    FolderCloudStore(const std::filesystem::path& cloudFolder, SaveFolder& saveFolder, Preferences& preferences);
    ~FolderCloudStore() override;

    bool IsAvailable() const override;
    int GetInt(std::string_view key) const override;
    std::string GetText(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override { Set(key, value); }
    void SetText(std::string_view key, std::string_view value) override { Set(key, value); }
    ServiceResult Synchronize() override;
    std::string Snapshot() const override { return ToText(seen_); }

    /// Signs in or out.
    void SetAvailable(bool available);

private:
    Json Get(std::string_view key, const Json& absent) const;
    void Set(std::string_view key, Json value);
    void DropOvertakenValues();
    ServiceResult Upload(std::vector<Change>& changes);

    JsonFile file_;
    Preferences& preferences_;
    Json waiting_;
    Json seen_;
};

}  // namespace kelvarra
