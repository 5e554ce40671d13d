/*
 * Gives bosses with a pool of life their common frame. Damage reported by the scene goes through a
 * defeat check to the subclass's `OnHit`, and the subclass calls back to report a phase or to
 * succumb. The screech brings up the intro, while groans and impacts pair a sound with a light
 * shake.
 */
#include "creatures/bosses/limbed_boss.h"

#include "core/sound/sound_manager.h"
#include "creatures/attacks/attack.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "ui/hud/boss_intro.h"

namespace kelvarra {
namespace {

void Rumble(Clip clip) {
    SoundManager::PlayRandomSfx(clip);
    CameraFollow::ShakeMain(CameraShake::Light);
}

}  // namespace

KV_REGISTER(LimbedBoss, PhasedBoss);

void LimbedBoss::Describe(Schema<LimbedBoss>& type) {
    type.Field("totalLife", &LimbedBoss::totalLife).Above(0);
    type.Field("shieldDuration", &LimbedBoss::shieldDuration).AtLeast(0);
    type.Field("intro", &LimbedBoss::intro).Required();
    type.Field("defeatedClip", &LimbedBoss::defeatedClip);
    type.Field("destructionClip", &LimbedBoss::destructionClip);
    type.Field("screechClip", &LimbedBoss::screechClip);
    type.Field("onDamaged", &LimbedBoss::onDamaged);
    type.Field("onEncounterStarted", &LimbedBoss::onEncounterStarted);
    type.Field("onSecondPhase", &LimbedBoss::onSecondPhase);
    type.Field("onThirdPhase", &LimbedBoss::onThirdPhase);
    type.Operation("TakeDamage", &LimbedBoss::TakeDamage);
    type.Operation("Screech", &LimbedBoss::Screech);
    type.Operation("Groan", &LimbedBoss::Groan);
    type.Operation("HighImpact", &LimbedBoss::HighImpact);
    type.Operation("Disable", &LimbedBoss::Disable);
}

void LimbedBoss::OnStart() {
    // Comes first because hard mode raises the life during the base start: 10 with a multiplier of
    // 2 makes both `totalLife` and `maxLife` 20.
    PhasedBoss::OnStart();
    maxLife = totalLife;
}

void LimbedBoss::Harden() {
    PhasedBoss::Harden();
    totalLife *= lifeMultiplier;
}

void LimbedBoss::TakeDamage(Attack& attack) {
    if (!IsDefeated()) OnHit(attack);
}

void LimbedBoss::Screech() {
    // A clip already set on the intro wins; the boss's own only fills a gap.
    if (!intro->screechClip) intro->screechClip = screechClip;
    intro->Show();
}

void LimbedBoss::Groan() const {
    Rumble(defeatedClip);
}

void LimbedBoss::HighImpact() const {
    Rumble(destructionClip);
}

// Reads `currentPhase`, so the phase must have advanced before the call.
void LimbedBoss::ReportPhase() const {
    (currentPhase == Phase::Third ? onThirdPhase : onSecondPhase).Raise();
}

void LimbedBoss::Succumb() {
    if (ClaimDefeat()) SoundManager::PlayRandomSfx(defeatedClip);
}

}  // namespace kelvarra
