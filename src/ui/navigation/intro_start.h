#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// A title screen that any press leaves for the home scene.
class IntroStart : public Component {
    void OnUpdate() override;
};

}  // namespace kelvarra
