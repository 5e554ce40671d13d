#pragma once

#include "engine/scene/event.h"
#include "player/ability.h"

namespace kelvarra {

/// A press of the action button, told to whatever listens.
class Interact : public Ability {
public:
    static inline Event<> OnClicked;

private:
    void UseAsPlayer(Player&) const override { Click(); }
    void UseAsCreature(CreatureAI&) const override { Click(); }
    static void Click();
};

}  // namespace kelvarra
