#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "platform/service_result.h"

namespace kelvarra {

/// Integers and texts that all of a player's installs share. What is set stays on this device, across restarts, until
/// it can be synchronized. Events are raised on the main thread.
class CloudStore {
public:
    /// A value that another install has changed since this one last synchronized.
    struct Change {
        std::string key;
        std::optional<std::string> cloudValue;
        std::optional<std::string> cachedValue;
    };

    /// The user's id and account status.
    Event<const std::string&, const std::string&> onUserChanged;
    Event<const std::vector<Change>&> onDataChanged;
    /// Whether it succeeded.
    Event<bool> onSynchronized;

    virtual ~CloudStore() = default;

    virtual bool IsAvailable() const = 0;

    /// An absent key reads as 0 or as the empty text. Both throw StorageError when the store or the value is
    /// unreadable.
    virtual int GetInt(std::string_view key) const = 0;
    virtual std::string GetText(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetText(std::string_view key, std::string_view value) = 0;

    /// Uploads what was set and notices what others changed.
    virtual ServiceResult Synchronize() = 0;
    /// The store as last synchronized, as a JSON object.
    virtual std::string Snapshot() const = 0;
};

}  // namespace kelvarra
