#pragma once

#include "playtest/pilot/senses.h"

namespace kelvarra {

/// Chooses the tilt of the stick: towards `wanted`, but clear of threats and walls for the next moments.
/// Threats that belong to `quarry`, which may be null, count for less: a fight needs contact.
Vec2 ChooseHeading(const Player& fish, Vec2 wanted, const SceneObject* quarry, const Senses& senses,
                   const Chart& chart);

/// How fast the object's body moves; zero without one.
Vec2 VelocityOf(const SceneObject& object);

}  // namespace kelvarra
