/*
 * Runs the fight with a lurking angler, leaving its movement to the creature's `ai`: the boss sets
 * a seeking or fleeing state aimed at the player. The encounter shuts the walls and starts the
 * current, and the activation routine unlocks the creature and begins the hunt. Hits then lower a
 * shared life, which decides between hunting on, a timed flight and the end.
 */
#include "creatures/bosses/ezrandt.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/ai/creature_behaviour.h"
#include "creatures/attacks/bite_attack.h"
#include "creatures/life/creature_life.h"
#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/physics/colliders.h"
#include "levels/effects/effect_creature_death.h"
#include "levels/gimmicks/force_manipulator.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kActivationDelay = 0.5f;
constexpr int kDeathBursts = 5;
constexpr float kDeathBurstInterval = 0.5f;
/// The pull of its lure in hard mode.
constexpr MinMaxRange kHardLurePull{25, 35};

}  // namespace

KV_REGISTER(Ezrandt, LurkingBoss);

void Ezrandt::Describe(Schema<Ezrandt>& type) {
    type.Field("walls", &Ezrandt::walls);
    type.Field("orb", &Ezrandt::orb);
    type.Field("fm", &Ezrandt::fm);
    type.Field("angler", &Ezrandt::angler);
    type.Field("colliders", &Ezrandt::colliders);
}

void Ezrandt::Harden() {
    LurkingBoss::Harden();
    if (angler) angler->force = kHardLurePull;
}

void Ezrandt::OnEncounter() {
    CameraFollow::ShakeMain(CameraShake::Light);
    if (walls) walls->SetActive(true);
    if (fm) fm->Activate();
    LurkingBoss::OnEncounter();
}

void Ezrandt::Screech() {
    LurkingBoss::Screech();
    RemoveCover();
}

Routine Ezrandt::ActivateRoutine() {
    ai->SetEnabled(true);
    SetBitable(colliders, true);
    PlayMusic(backgroundMusic);
    ai->actionLocked = false;
    // The creature can already be bitten during this pause, while the fight and the hunt start
    // only after it.
    co_await Wait(kActivationDelay);
    StartFight();
    Hunt();
}

// Its life is lowered from the first hit, but the fight and its phases start with the hunt. A phase's life is not
// set to its threshold.
void Ezrandt::OnHit(Attack& attack) {
    totalLife -= attack.damage;
    if (!fightStarted) return;
    ReportLife();
    if (totalLife <= 0) {
        if (orb) {
            const Ref<Player> fish = Player::currentPlayer;
            // The lure's end is credited to the player's bite if there is a player, and otherwise
            // to the attack that landed the last hit.
            orb->lastAttacker = fish ? Ref<Attack>(fish->biteAttack) : Ref<Attack>(attack);
            orb->Destroyed(orb->lastAttacker);
        }
        Sink();
        SetBitable(colliders, false);
        StartRoutine(DeathEffect());
        return;
    }
    const Phase before = currentPhase;
    if (!AdvancePhase(totalLife)) {
        // Without a new phase, a hit renews the hunt only above the second phase's threshold: at
        // the default of 6, a hit that leaves 7 does so and one that leaves 6 does not.
        if (currentPhase == before && totalLife > secondPhaseLife) Hunt();
        return;
    }
    StartRoutine(ShieldPhase());
    ReportPhase();
}

Routine Ezrandt::ShieldPhase() {
    ai->SetState(CreatureState::Fleeing, Player::playerTransform);
    co_await Wait(shieldDuration);
    Hunt();
}

Routine Ezrandt::DeathEffect() {
    for (int burst = 0; burst < kDeathBursts; ++burst) {
        SoundManager::PlayRandomSfx(destructionClip);
        // Looked up again for each burst, since the life may be gone after a wait; the sound plays
        // regardless.
        if (ai->life) deathEffect->StartEffect(*ai->life);
        co_await Wait(kDeathBurstInterval);
    }
}

void Ezrandt::Hunt() const {
    ai->SetState(CreatureState::Seeking, Player::playerTransform);
}

}  // namespace kelvarra
