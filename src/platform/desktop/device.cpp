#include "platform/device.h"

#include "platform/desktop/desktop_opener.h"
#include "platform/desktop/file_analytics.h"
#include "platform/desktop/folder_cloud_store.h"
#include "platform/desktop/folder_game_services.h"
#include "platform/desktop/no_video.h"
#include "platform/desktop/sqlite_preferences.h"

namespace kelvarra {

Device::Device(const DeviceOptions& options)
    : saveFolder(options.saveDir.empty() ? SaveFolder::DefaultPath() : options.saveDir),
      preferences(std::make_unique<SqlitePreferences>(saveFolder)),
      analytics(std::make_unique<FileAnalytics>(saveFolder.File("analytics.jsonl"))),
      links(std::make_unique<DesktopLinks>()),
      shareSheet(std::make_unique<DesktopShareSheet>()),
      rewardedVideo(std::make_unique<NoVideo>()) {
    const auto cloudFolder = options.cloudDir.empty() ? saveFolder.File("cloud") : options.cloudDir;
    auto store = std::make_unique<FolderCloudStore>(cloudFolder, saveFolder, *preferences);
    gameServices = std::make_unique<FolderGameServices>(cloudFolder, saveFolder, *store);
    cloudStore = std::move(store);
}

}  // namespace kelvarra
