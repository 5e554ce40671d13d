/*
 * Hands the engine its device; a `StorageError` thrown meanwhile becomes the start-failure screen
 * and a null return, while other exceptions pass through.
 */
#include "core/flow/boot.h"

#include "core/flow/cannot_start.h"
#include "platform/device.h"
#include "platform/storage/files.h"

namespace kelvarra {

Device* ProvideDevice(const DeviceOptions& options) {
    try {
        return &Engine::Provide(std::make_unique<Device>(options));
    } catch (const StorageError& error) {
        CannotStart::Show(error);
        return nullptr;
    }
}

}  // namespace kelvarra
