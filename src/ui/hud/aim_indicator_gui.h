#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

/// The arrow that shows where a walking fish aims. It is hidden on the home screen.
class AimIndicatorGUI : public Component {
public:
    /// Points its up axis along `direction`.
    void SetAimIndicator(Vec2 direction);

private:
    void OnStart() override;
};

}  // namespace kelvarra
