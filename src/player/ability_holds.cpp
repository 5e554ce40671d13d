#include "player/ability_holds.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/life/creature_life.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "player/input_controller.h"

namespace kelvarra {

Hold Invulnerable(const Creature& user) {
    return user.life ? Hold::Field(*user.life, &Destructible::indestructible, true) : Hold();
}

Hold SizeBlindBite(const Creature& user) {
    return user.biteAttack ? Hold::Field(*user.biteAttack, &BiteAttack::sizeDoesMatter, false) : Hold();
}

Hold SizeBlindBite(const Creature& user, DamageType type) {
    return user.hasFrenzy ? Hold() : SizeBlindBite(user) + user.HoldBiteType(type);
}

Hold OnBite(const Creature& user, std::function<void(Destructible&)> listener) {
    if (!user.biteAttack) return {};
    BiteAttack& bite = *user.biteAttack;
    const auto subscriber = std::make_shared<Referable>();
    bite.OnAttackHit.Subscribe(subscriber.get(), [listener](Attack&, Destructible& bitten) { listener(bitten); });
    return Hold::Undoing(bite, [&bite, subscriber] { bite.OnAttackHit.Unsubscribe(subscriber.get()); });
}

Hold SpeedModifier(Creature& user, int amount) {
    user.movementSpeed.AddModifier(amount);
    return Hold::Undoing(user, [&user, amount] { user.movementSpeed.RemoveModifier(amount); });
}

Hold Posing(const Creature& user, const std::string& flag) {
    return Hold(user, flag, [&user, flag] { user.Animate(flag, true); }, [&user, flag] { user.Animate(flag, false); });
}

Hold Playing(Ref<ParticleEmitter> particles) {
    if (!particles) return {};
    return Hold(*particles, "playing", [particles] { particles->Play(); }, [particles] { particles->Stop(); });
}

Hold Paralysed(Creature& victim) {
    const Ref<CreatureAI> ai = Ref(victim).As<CreatureAI>();
    if (!ai) return Hold::Enabled(victim.Find<InputController>(), false);
    return ai->HoldActions() + Hold(*ai, "attacks", [ai] { ai->EnableAttacks(false); }, [ai] { ai->EnableAttacks(true); });
}

}  // namespace kelvarra
