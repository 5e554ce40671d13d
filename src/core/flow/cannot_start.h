#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/terms.h"

namespace kelvarra {

class Label;
class StorageError;

/// The screen shown in place of the game when its saves cannot be opened. It says why, and leaves every file as it
/// was found; the player closes the game, mends the cause and starts again.
class CannotStart : public Component {
public:
    Ref<Label> message;
    /// What the player is told when the disk is full, which says what to do about it.
    Term diskFull;

    /// Logs the error and loads the screen, which tells the player of it.
    static void Show(const StorageError& error);

    static void Describe(Schema<CannotStart>& type);

private:
    void OnStart() override;

    static inline std::string reason_;
    static inline bool isDiskFull_ = false;
};

}  // namespace kelvarra
