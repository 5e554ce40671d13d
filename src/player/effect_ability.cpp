/*
 * Registers the base of launched ability objects as an `Effect`.
 */
#include "player/effect_ability.h"

#include "engine/data/schema.h"

namespace kelvarra {

KV_REGISTER(EffectAbility, Effect);

}  // namespace kelvarra
