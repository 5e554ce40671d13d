#pragma once

#include "creatures/behaviours/fish_behaviours.h"

namespace kelvarra {

/// A turtle flees as a fish does.
class TurtleFleeing : public FishFleeing {};

/// Hurls itself at the player's fish in every tick: the harder, the farther that is and the faster it sinks itself.
class TurtleShelling : public TimedBehaviour {
public:
    Clip bounceSFX;

    static void Describe(Schema<TurtleShelling>& type);

private:
    void Act(Vec2 target) override;
};

}  // namespace kelvarra
