#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Mirrors its object for a player who has chosen the stick on the right.
class ControlSwitch : public Component {
private:
    void OnStart() override;
};

}  // namespace kelvarra
