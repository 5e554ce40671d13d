#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Lets the player cut a conversation short.
class SkipButton : public Component {
public:
    /// Ends whichever of the level's conversations is going on.
    void SkipDialog() const;

    static void Describe(Schema<SkipButton>& type);
};

}  // namespace kelvarra
