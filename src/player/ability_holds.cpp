/*
 * Turns temporary changes to creatures, cameras and game time into `Hold` objects that carry their
 * own undoing. Some functions make the change themselves and give `Hold::Undoing` only the way
 * back; others hand `Hold` both directions, or a field and its value. Compound states are sums of
 * smaller holds, so they end together. An empty `Hold` stands for a part that is missing or a
 * change that was refused, which lets callers add and keep results without testing them. The
 * caller must keep the returned hold for as long as the change should last.
 */
#include "player/ability_holds.h"

#include "core/flow/game_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/attacks/contact_attacks.h"
#include "creatures/life/creature_life.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/lines/trail_renderer.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/physics/rigid_body.h"
#include "engine/time.h"
#include "levels/effects/effect_particle.h"
#include "levels/effects/following_effects.h"
#include "player/input_controller.h"

namespace kelvarra {

Hold Invulnerable(const Creature& user) {
    return user.life ? Hold::Field(*user.life, &Destructible::indestructible, true) : Hold();
}

Hold SizeBlindBite(const Creature& user) {
    return user.biteAttack ? Hold::Field(*user.biteAttack, &BiteAttack::sizeDoesMatter, false) : Hold();
}

// Frenzy holds the bite's damage type itself (see `Player::StartFrenzy`), so a second hold on it
// here would compete with that one.
Hold SizeBlindBite(const Creature& user, DamageType type) {
    return user.hasFrenzy ? Hold() : SizeBlindBite(user) + user.HoldBiteType(type);
}

Hold OnBite(const Creature& user, std::function<void(Destructible&)> listener) {
    if (!user.biteAttack) return {};
    BiteAttack& bite = *user.biteAttack;
    // Serves only as the key of this subscription. A fresh one for each call lets overlapping uses
    // unsubscribe separately, and the undo captures it so that the key lives as long as it is
    // needed.
    const auto subscriber = std::make_shared<Referable>();
    bite.OnAttackHit.Subscribe(subscriber.get(), [listener](Attack&, Destructible& bitten) { listener(bitten); });
    return Hold::Undoing(bite, [&bite, subscriber] { bite.OnAttackHit.Unsubscribe(subscriber.get()); });
}

Hold SpeedModifier(Creature& user, int amount) {
    // The undo takes away this same amount and does not restore an earlier speed, so overlapping
    // uses may end in any order.
    user.movementSpeed.AddModifier(amount);
    return Hold::Undoing(user, [&user, amount] { user.movementSpeed.RemoveModifier(amount); });
}

Hold SpeedBonus(Creature& user, int amount) {
    user.movementSpeed.AddValue(amount);
    return Hold::Undoing(user, [&user, amount] { user.movementSpeed.AddValue(-amount); });
}

Hold Ramming(const Creature& user) {
    return user.collision ? Hold::Field(*user.collision, &Attack::isActive, true) : Hold();
}

// Needs a creature with a rigid body. The scale afterwards is the fixed `kHovering`, whatever it
// was before.
Hold Sinking(const Creature& user, float gravityScale) {
    constexpr float kHovering = 1;
    const auto setTo = [body = user.cRigidBody2D](float value) { return [=] { body->gravityScale = value; }; };
    return Hold(*user.cRigidBody2D, "gravityScale", setTo(gravityScale), setTo(kHovering));
}

Hold Tinted(const Creature& user, Color during, Color after) {
    Hold tints;
    for (const Ref<SpriteMesh>& mesh : {user.cSpriteMeshInstace, user.cSpriteMeshInstace2}) {
        // `[=]` copies the mesh reference into both actions, which outlive the list that the loop
        // runs over. The colour left behind is `after`, not the one found here.
        if (mesh) tints += Hold(*mesh, "color", [=] { mesh->color = during; }, [=] { mesh->color = after; });
    }
    return tints;
}

Hold Marked(SceneObject& anchor, Ref<EffectLinked> marker) {
    const Ref<EffectLinked> shown = marker ? marker->StartEffect(anchor, 0) : nullptr;
    if (!shown) return {};
    // One that has lost its anchor goes back to its pool by itself, and may be in use for another by now.
    return Hold::Undoing(*shown, [shown, anchor = Ref(anchor)] {
        if (shown->linkedObject == anchor) shown->StopEffect();
    });
}

Hold OnLayer(SceneObject& object, const std::string& during, const std::string& after) {
    // Both layer names are looked up now, when the hold is made; the actions keep only the
    // resulting layers.
    const auto setTo = [&object](Layer layer) { return [&object, layer] { object.SetLayer(layer); }; };
    return Hold(object, "layer", setTo(Layer::Named(during)), setTo(Layer::Named(after)));
}

Hold Posing(const Creature& user, const std::string& flag) {
    return Hold(user, flag, [&user, flag] { user.Animate(flag, true); }, [&user, flag] { user.Animate(flag, false); });
}

Hold Playing(Ref<ParticleEmitter> particles) {
    if (!particles) return {};
    return Hold(*particles, "playing", [particles] { particles->Play(); }, [particles] { particles->Stop(); });
}

// A creature without a `CreatureAI` is taken to be steered by the player, so its `InputController`
// is disabled instead.
Hold Paralysed(Creature& victim) {
    const Ref<CreatureAI> ai = Ref(victim).As<CreatureAI>();
    if (!ai) return Hold::Enabled(victim.Find<InputController>(), false);
    return ai->HoldActions() +
           Hold(*ai, "attacks", [ai] { ai->EnableAttacks(false); }, [ai] { ai->EnableAttacks(true); });
}

Hold Stunned(Creature& victim, Ref<EffectLinked> marker) {
    const Ref<CreatureAI> ai = Ref(victim).As<CreatureAI>();
    // The marker hangs on the creature's own object if it has no AI or its AI has no
    // `emojiPosition`.
    return Paralysed(victim) + Marked(ai && ai->emojiPosition ? *ai->emojiPosition : victim.Object(), marker);
}

Hold Following(Creature& user, Ref<EffectParticle> effect, std::string key) {
    if (!effect) return {};
    const Ref<ParticleEmitter> particles = effect->StartEffect(user.Position(), user.Object());
    // The pool names the template when it first gives a copy.
    if (key.empty()) key = effect->cgName;
    // The key must be final by this point, since the undo removes the particles by its own copy of
    // it.
    user.AddParticleSystem(key, particles);
    return Hold::Undoing(user, [&user, key] { user.RemoveParticleSystem(key); });
}

Hold Streaking(const Creature& user, float widthPerSize) {
    if (!user.trail) return {};
    TrailRenderer& trail = *user.trail;
    // The absolute value is needed because a mirrored fish has a negative scale: a trail width of
    // 0.5, a scale of -3 and a `widthPerSize` of 0.4 give 0.6.
    const float width = trail.width * std::abs(user.Object().LocalScale().x) * widthPerSize;
    return Hold::Field(trail, &Renderer::color, Color::White()) + Hold::Field(trail, &Ribbon::width, width);
}

Hold SlowMotion(float timeScale) {
    GameManager& game = GameManager::Instance();
    // If the scale is refused, the empty hold makes sure that its end does not reset a pace that
    // it never set.
    if (!game.SetTimeScale(timeScale)) return {};
    // A pause or a slower motion that is on now is left alone; after a pause, which brought the sea back to its pace,
    // this still ends the slow motion.
    return Hold::Undoing(game, [&game, timeScale] {
        // For a hold at 0.5, a current scale of 0.5 or 1 is reset, while one of 0.2 belongs to a
        // slower motion and stays.
        if (Time::Scale() >= timeScale) game.ResetTimeScale();
    });
}

Hold InView(SceneObject& target) {
    const Ref<CameraFollow> camera = CameraFollow::Main();
    if (!camera) return {};
    camera->AddTarget(target);
    return Hold::Undoing(*camera, [camera, object = Ref(target)] {
        // The target may be destroyed before the hold ends, so it is kept as a `Ref` and tested
        // first.
        if (object) camera->RemoveTarget(*object);
    });
}

}  // namespace kelvarra
