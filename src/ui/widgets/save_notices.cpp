/*
 * Polls the save folder for notices on each update and queues one pop-up per notice, moving the
 * text out of the list. Only the title is translated here; the notice is shown as it comes.
 */
#include "ui/widgets/save_notices.h"

#include "engine/data/schema.h"
#include "engine/ui/popup.h"
#include "platform/device.h"

namespace kelvarra {

KV_REGISTER(SaveNotices, Component);

void SaveNotices::Describe(Schema<SaveNotices>& type) {
    type.Field("title", &SaveNotices::title);
    type.Field("icon", &SaveNotices::icon);
    type.Field("lifetime", &SaveNotices::lifetime).Above(0);
}

void SaveNotices::OnUpdate() {
    for (std::string& notice : Device::Get().saveFolder.TakeNotices()) {
        Popup::Enqueue("SaveNotification", {Translate(title), std::move(notice), icon, lifetime});
    }
}

}  // namespace kelvarra
