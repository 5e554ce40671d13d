/*
 * Times the abilities that a creature uses during a chase. The cooldown fields count up by the
 * interval of each action and go back to zero on use. AISeeking tries its primary, then its
 * secondary, and moves in either case; SweepingSeeking adds a turning boost that depends on
 * distance.
 */
#include "creatures/behaviours/ability_seeking.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/attack.h"
#include "engine/data/schema.h"
#include "engine/random.h"
#include "player/ability.h"

namespace kelvarra {

KV_REGISTER(AbilitySeeking, TimedBehaviour);
KV_REGISTER(SweepingSeeking, AbilitySeeking);
KV_REGISTER(AISeeking, AbilitySeeking);

void AbilitySeeking::Describe(Schema<AbilitySeeking>& type) {
    type.Field("primary", &AbilitySeeking::primary);
    type.Field("primaryDistance", &AbilitySeeking::primaryDistance).AtLeast(0);
    type.Field("primaryCooldown", &AbilitySeeking::primaryCooldown).AtLeast(0);
}

bool AbilitySeeking::TryPrimary(float distance) {
    if (!primary) return false;
    primaryCooldown += lastActionInterval;
    // A use needs both the distance and the time, but ending a toggle needs only the time. With a
    // toggleCooldown of 2, an ability still active after 2 seconds is activated again, which
    // switches it off, and the count restarts.
    const bool isDue = distance >= primaryDistance && primaryCooldown >= primary->cooldown;
    const bool hasRunItsTime = primary->IsActive(ai) && primaryCooldown >= primary->toggleCooldown;
    if (!isDue && !hasRunItsTime) return false;
    primary->Activate(ai);
    primaryCooldown = 0;
    return true;
}

void SweepingSeeking::Describe(Schema<SweepingSeeking>& type) {
    type.Field("turningDistance", &SweepingSeeking::turningDistance).AtLeast(0);
    type.Field("turningBoost", &SweepingSeeking::turningBoost);
}

void SweepingSeeking::BoostTurning(float distance) {
    // The flag lets the boost be added once per stretch beyond turningDistance; without it every
    // action would add another.
    if (!boosted && distance > turningDistance) {
        boosted = true;
        ai->rotateSpeed.AddValue(turningBoost);
    } else if (distance < turningDistance) {
        boosted = false;
        ai->rotateSpeed.ResetStat();
    }
}

void AISeeking::Describe(Schema<AISeeking>& type) {
    type.Field("secondary", &AISeeking::secondary);
    type.Field("secondaryDistance", &AISeeking::secondaryDistance).AtLeast(0);
    type.Field("secondaryCooldown", &AISeeking::secondaryCooldown).AtLeast(0);
    type.Field("secondaryAbilityEnabled", &AISeeking::secondaryAbilityEnabled);
    type.Operation("OnAttacked", &AISeeking::OnAttacked);
}

void AISeeking::StartBehavior() {
    TimedBehaviour::StartBehavior();
    // So that a group does not fire in step.
    if (primary) primaryCooldown = Random::Game().Float(0, primary->cooldown);
    if (secondary) secondaryCooldown = Random::Game().Float(0, secondary->cooldown);
}

void AISeeking::Act(Vec2 target) {
    const float distance = glm::distance(Position(), target);
    // The primary goes first, and if that makes it active the secondary has to wait. The cooldown
    // of an ability that is held back stands still, because it is counted inside the calls skipped
    // here.
    if (!IsInUse(secondary)) TryPrimary(distance);
    if (!IsInUse(primary)) TrySecondary(distance);
    avoidTarget ? TurnAway(target) : TurnToward(target);
    SwimForward();
}

void AISeeking::GiveUp() {
    // Ends abilities that are still running, so that they do not outlast the chase.
    if (primary) primary->DeActivate(ai);
    if (secondary) secondary->DeActivate(ai);
    TimedBehaviour::GiveUp();
}

bool AISeeking::IsInUse(const Ref<Ability>& ability) const {
    return ability && ability->IsActive(ai);
}

void AISeeking::TrySecondary(float distance) {
    if (!secondary || !secondaryAbilityEnabled) return;
    secondaryCooldown += lastActionInterval;
    // Time keeps counting while the target is too near, so the ability can fire as soon as the
    // distance is reached.
    if (distance < secondaryDistance || secondaryCooldown < secondary->cooldown) return;
    secondary->Activate(ai);
    secondaryCooldown = 0;
}

}  // namespace kelvarra
