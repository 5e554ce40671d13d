#pragma once

#include "engine/scene/ref.h"

namespace kelvarra {

class Area;
class Creature;

/// What the blasts of abilities share.
namespace Blast {

/// The speed, for each unit of its mass, at which a smash throws a body back.
constexpr float kKnockBack = 50;

/// Whether the user is still there to finish what it began: a blast that outlives its creature does nothing more.
bool CanStrike(const Ref<Creature>& user);
/// Hits all in the area with the user's bite at twice its damage, and throws them away from its centre.
void Smash(Creature& user, const Area& area, bool ignoreArmor);

}  // namespace Blast
}  // namespace kelvarra
