#pragma once

#include <string>

#include "levels/effects/effect.h"

namespace kelvarra {

/// A text that rises from an element of the interface and fades. Its object carries a `Label`.
class EffectGUI : public Effect {
public:
    void StartEffect(const std::string& value, SceneObject& parent);

private:
    void Rise(const std::string& value);
};

}  // namespace kelvarra
