/*
 * Tells the player why the saves could not be opened. `Show` leaves the reason in static members,
 * because the component does not exist until its scene has loaded, and `OnStart` reads it from
 * there.
 */
#include "core/flow/cannot_start.h"

#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "platform/storage/files.h"
#include "ui/widgets/loading_panel.h"

namespace kelvarra {

namespace {

constexpr const char* kScene = "scenes/cannot_start";

}  // namespace

KV_REGISTER(CannotStart, Component);

void CannotStart::Describe(Schema<CannotStart>& type) {
    type.Field("message", &CannotStart::message).Required();
    type.Field("diskFull", &CannotStart::diskFull).Required();
    Engine::ResetWithGame(reason_, isDiskFull_);
}

void CannotStart::Show(const StorageError& error) {
    Log::Error("The game cannot start: {}", error.what());
    // Copied, since the exception is gone by the time the scene starts.
    reason_ = error.what();
    // Casting a pointer gives null for any other error instead of throwing.
    isDiskFull_ = dynamic_cast<const DiskFull*>(&error) != nullptr;
    Scenes::Load({kScene});
}

void CannotStart::OnStart() {
    message->SetText(isDiskFull_ ? Translate(diskFull) : reason_);
    // The boot scene's, which would go on saying that the game is loading.
    if (const Ref<LoadingPanel> loading = LoadingPanel::Existing()) loading->Hide();
}

}  // namespace kelvarra
