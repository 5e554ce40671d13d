/*
 * Builds the desktop's services on one save folder and one cloud folder. An empty option falls
 * back to the usual place. The cloud store and the game services are given the same cloud folder.
 */
#include "platform/device.h"

#include "platform/desktop/desktop_opener.h"
#include "platform/desktop/file_analytics.h"
#include "platform/desktop/folder_cloud_store.h"
#include "platform/desktop/folder_game_services.h"
#include "platform/desktop/no_video.h"
#include "platform/desktop/sqlite_preferences.h"

namespace kelvarra {

std::filesystem::path DeviceOptions::SaveFolderPath() const {
    return saveDir.empty() ? SaveFolder::DefaultPath() : saveDir;
}

std::filesystem::path DeviceOptions::CloudFolderPath() const {
    // With `saves` as the save folder and the game started in `/games`, this gives
    // `/games/saves/cloud`.
    return cloudDir.empty() ? std::filesystem::absolute(SaveFolderPath()) / "cloud" : cloudDir;
}

Device::Device(const DeviceOptions& options)
    : saveFolder(options.SaveFolderPath()),
      preferences(std::make_unique<SqlitePreferences>(saveFolder)),
      analytics(std::make_unique<FileAnalytics>(saveFolder.File("analytics.jsonl"))),
      links(std::make_unique<DesktopLinks>()),
      shareSheet(std::make_unique<DesktopShareSheet>()),
      rewardedVideo(std::make_unique<NoVideo>()) {
    const std::filesystem::path cloudFolder = options.CloudFolderPath();
    auto store = std::make_unique<FolderCloudStore>(cloudFolder, saveFolder, *preferences);
    // The services keep a reference to the store, which stays valid because moving the
    // `unique_ptr` leaves the object where it is.
    gameServices = std::make_unique<FolderGameServices>(cloudFolder, saveFolder, *store);
    cloudStore = std::move(store);
}

}  // namespace kelvarra
