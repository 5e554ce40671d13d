#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// Shows a label with a clock wherever a creature dies. It changes no timer.
class TimeManager : public Component {
private:
    void OnStart() override;
};

}  // namespace kelvarra
