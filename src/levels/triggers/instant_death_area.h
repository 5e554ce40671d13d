#pragma once

#include "creatures/attacks/attack.h"

namespace kelvarra {

/// Ends the life of a player's fish that enters its trigger, whatever protects it.
class InstantDeathArea : public Attack {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kelvarra
