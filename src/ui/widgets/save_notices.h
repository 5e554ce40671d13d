#pragma once

#include "core/services/service.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/terms.h"

namespace kelvarra {

/// Tells the player, in a pop-up, whenever a save had to be recovered or could not be written.
class SaveNotices : public Service<SaveNotices> {
public:
    Term title;
    Sprite icon;
    /// In real seconds.
    float lifetime = 8;

    static void Describe(Schema<SaveNotices>& type);

private:
    void OnUpdate() override;
};

}  // namespace kelvarra
