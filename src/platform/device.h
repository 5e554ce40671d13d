#pragma once

#include <filesystem>
#include <memory>

#include "engine/engine.h"
#include "platform/analytics.h"
#include "platform/cloud_store.h"
#include "platform/game_services.h"
#include "platform/links.h"
#include "platform/preferences.h"
#include "platform/rewarded_video.h"
#include "platform/share_sheet.h"
#include "platform/storage/save_folder.h"

namespace kelvarra {

struct DeviceOptions {
    /// Empty for the system's usual place.
    std::filesystem::path saveDir;
    /// Empty for `cloud` in the save folder.
    std::filesystem::path cloudDir;

    /// The folders that a device made with these options uses, the usual places standing in for those left empty.
    std::filesystem::path SaveFolderPath() const;
    std::filesystem::path CloudFolderPath() const;
};

/// The services of the machine that the game runs on. Whoever starts the engine provides one.
class Device {
public:
    /// Throws StorageError, with a message for the player, when the saves cannot be written.
    explicit Device(const DeviceOptions& options);

    /// The running game's device.
    static Device& Get() { return Engine::Get<Device>(); }

    SaveFolder saveFolder;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<CloudStore> cloudStore;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Links> links;
    std::unique_ptr<ShareSheet> shareSheet;
    std::unique_ptr<RewardedVideo> rewardedVideo;
};

}  // namespace kelvarra
