/*
 * Runs a chase without phases: the boss rises, hunts the player, and is moved to a nearer spot
 * when the two are too far apart. An attack that carries a `MineLife` sends it to sleep for a
 * while, after which it hunts on. `EndEncounter` closes the fight for good. `isSleeping` and
 * `encounterEnded` decide whether a blast may start a sleep, so that sleeps neither overlap nor
 * follow the end.
 */
#include "creatures/bosses/rizuriv.h"

#include <limits>

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/attack.h"
#include "creatures/behaviours/ability_seeking.h"
#include "creatures/bosses/rizuriv_life.h"
#include "creatures/hazards/mine_life.h"
#include "engine/animation/animator.h"
#include "engine/data/schema.h"
#include "engine/graphics/camera_follow.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/physics/colliders.h"
#include "levels/effects/following_effects.h"
#include "levels/level_manager.h"
#include "player/player.h"
#include "ui/hud/boss_intro.h"

namespace kelvarra {
namespace {

constexpr float kRiseSeconds = 0.2f;
/// As long as the banner takes to settle.
constexpr float kIntroSeconds = 2.55f;
constexpr float kHardModeSleepDivisor = 3;
/// What the banner is given at the end: an empty bar, after which it leaves.
constexpr float kEndLife = 0;
constexpr float kEndMaxLife = 5;
constexpr std::string_view kStartEncounter = "StartEncounter";
constexpr std::string_view kEndEncounter = "EndEncounter";
constexpr std::string_view kAsleep = "Asleep";

}  // namespace

KV_REGISTER(Rizuriv, Boss);

void Rizuriv::Describe(Schema<Rizuriv>& type) {
    type.Field("spawnPositions", &Rizuriv::spawnPositions);
    type.Field("ai", &Rizuriv::ai).Required();
    type.Field("mouth", &Rizuriv::mouth).Required();
    type.Field("sleepObject", &Rizuriv::sleepObject).Required();
    type.Field("rizurivObject", &Rizuriv::rizurivObject).Required();
    type.Field("sleepVFX", &Rizuriv::sleepVFX);
    type.Field("encounterSFX", &Rizuriv::encounterSFX);
    type.Field("sleepingSFX", &Rizuriv::sleepingSFX);
    type.Field("rizurivSFX", &Rizuriv::rizurivSFX);
    type.Field("bossIntro", &Rizuriv::bossIntro).Required();
    type.Field("leftWall", &Rizuriv::leftWall);
    type.Field("angryEmoji", &Rizuriv::angryEmoji);
    type.Field("life", &Rizuriv::life).Required();
    type.Field("enableObjects", &Rizuriv::enableObjects);
    type.Field("sleepDuration", &Rizuriv::sleepDuration).Above(0);
    type.Field("maxRange", &Rizuriv::maxRange).AtLeast(0);
    type.Field("closestRange", &Rizuriv::closestRange).AtLeast(0);
    type.Field("checkInterval", &Rizuriv::checkInterval).Above(0);
    type.Field("hmLife", &Rizuriv::hmLife).Above(0);
    type.Field("hmDamage", &Rizuriv::hmDamage).AtLeast(0);
    type.Field("actionTime", &Rizuriv::actionTime).Above(0);
    type.Operation("SpawnCloserToTarget", &Rizuriv::SpawnCloserToTarget);
    type.Operation("OnAttacked", &Rizuriv::OnAttacked);
    type.Operation("EndEncounter", &Rizuriv::EndEncounter);
}

void Rizuriv::Validate() const {
    animator->ExpectTrigger(kStartEncounter);
    animator->ExpectTrigger(kEndEncounter);
    animator->ExpectBool(kAsleep);
    Expect(bool(ai->seekingBehavior), "a creature with a seeking behaviour");
}

void Rizuriv::OnStart() {
    rizurivObject->SetActive(false);
    ShowBody(false);
    Boss::OnStart();
    if (IsHardMode()) return;
    // Outside hard mode it does without this ability and without the objects that `Harden`
    // switches on.
    if (const auto seeking = ai->seekingBehavior.As<AISeeking>()) seeking->secondary = nullptr;
    SetAllActive(enableObjects, false);
}

void Rizuriv::Harden() {
    life->SetMaxLife(hmLife);
    life->SetLife(hmLife);
    // Set, not multiplied: its bite is as bad in hard mode whatever it was.
    for (const Ref<Attack>& attack : Attacks) attack->damage = hmDamage;
    ai->seekingBehavior->actionTime = actionTime;
    SetAllActive(enableObjects, true);
    // Shortens the sleep and also the angry emoji after it, which lasts as long: 9 seconds become
    // 3. It divides in place, so a second call would shorten them again.
    sleepDuration /= kHardModeSleepDivisor;
}

void Rizuriv::OnEncounter() {
    // The inner call, without an argument, makes the routine below; the outer one runs it.
    StartRoutine(StartRoutine());
}

Routine Rizuriv::StartRoutine() {
    rizurivObject->SetActive(true);
    animator->SetTrigger(kStartEncounter);
    co_await Wait(kRiseSeconds);

    ShowBody(true);
    PlayMusic(encounterSFX);
    // The target is set while the banner is still up, so the creature has something to seek as
    // soon as it is activated.
    ai->targetTransform = Player::playerTransform;
    ai->SetState(CreatureState::Seeking, Player::playerTransform);
    bossIntro->Show();
    co_await Wait(kIntroSeconds);

    // About 2.75 seconds after the encounter begins. The range check starts only now, so it cannot
    // move the boss during the introduction.
    ai->ActivateCreature();
    StartRoutine(CheckRangeRoutine());
}

Routine Rizuriv::CheckRangeRoutine() {
    while (Object().IsActive()) {
        // Waits before it looks, which gives the chase one interval to close the gap by itself.
        co_await Wait(checkInterval);
        SpawnCloserToTarget();
    }
}

float Rizuriv::WallDistance(Vec2 position) const {
    // Reduces a place to one number, so that boss, fish and spots can be put in order along the
    // level. A distance has no sign, so all of them are taken to lie on the same side of the wall;
    // without a wall, x serves instead.
    return leftWall ? glm::distance(position, leftWall->Position()) : position.x;
}

// Far behind, it takes the nearest spot that is still well behind the fish; far ahead, the nearest one well ahead.
void Rizuriv::SpawnCloserToTarget() {
    const Ref<Player> fish = Player::currentPlayer;
    if (!fish || glm::distance(fish->Position(), Position()) <= maxRange) return;

    const float player = WallDistance(fish->Position());
    const bool behind = WallDistance(Position()) < player;
    Ref<SceneObject> chosen;
    // Starts at the worst value for the search, so that the first spot that qualifies is taken.
    float best = behind ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    for (const Ref<SceneObject>& spot : spawnPositions) {
        if (!spot) continue;
        const float s = WallDistance(spot->Position());
        // With the fish at 100 and a `closestRange` of 10, a boss behind it passes over 95 as too
        // near and prefers 85 to 70. A boss ahead passes over 105 and prefers 120 to 140.
        const bool qualifies =
            behind ? s < player && player - s > closestRange : s > player && s - player > closestRange;
        if (qualifies && (behind ? s > best : s < best)) {
            best = s;
            chosen = spot;
        }
    }
    // No spot may qualify, and then it stays where it is. It also stays if the chosen one is
    // within `closestRange` of it, where a jump would gain little.
    if (chosen && glm::distance(chosen->Position(), Position()) > closestRange)
        Object().SetPosition(chosen->Position());
}

void Rizuriv::OnAttacked(Attack& attack) {
    // Other attacks do not put it to sleep, and a blast during a sleep does not lengthen it.
    if (attack.Find<MineLife>() && !isSleeping && !encounterEnded) StartRoutine(SleepRoutine());
}

Routine Rizuriv::SleepRoutine() {
    // Set before the wait, so that the next blast already finds it asleep.
    isSleeping = true;
    mouth->SetEnabled(false);
    sleepObject->SetActive(true);
    animator->SetBool(kAsleep, true);
    if (IsHardMode()) SetAllActive(enableObjects, false);
    ai->actionLocked = true;
    PlayMusic(sleepingSFX);
    co_await Wait(sleepDuration);

    // From here on the steps above are undone, and the chase goes on with the target it had.
    mouth->SetEnabled(true);
    PlayMusic(encounterSFX);
    isSleeping = false;
    ai->actionLocked = false;
    sleepObject->SetActive(false);
    animator->SetBool(kAsleep, false);
    // These objects belong to hard mode, so waking must not bring them out in any other.
    if (IsHardMode()) SetAllActive(enableObjects, true);
    if (angryEmoji && ai->emojiPosition) angryEmoji->StartEffect(*ai->emojiPosition, sleepDuration);
    SoundManager::PlayRandomSfx(rizurivSFX);
    CameraFollow::ShakeMain(CameraShake::Heavy);
}

void Rizuriv::EndEncounter() {
    // Later calls do nothing, so the banner and the defeat are dealt with once.
    if (encounterEnded) return;
    encounterEnded = true;
    // First, because a sleep that is cut short would wake it again.
    StopAllRoutines();
    // The end may come awake or in the middle of a sleep whose waking steps will not run, so each
    // state is set here outright and not assumed.
    ai->actionLocked = true;
    mouth->SetEnabled(false);
    life->SetDamageable(false);
    sleepObject->SetActive(true);
    if (sleepVFX) sleepVFX->SetActive(false);
    animator->SetTrigger(kEndEncounter);
    animator->SetBool(kAsleep, false);
    bossIntro->UpdateLife(kEndLife, kEndMaxLife);
    // There may be no manager, and the end must go through without one.
    if (const Ref<LevelManager> manager = LevelManager::Instance) manager->StopAllRoutines();
    SetAllActive(enableObjects, false);
    // The shake, the level's music and its achievement.
    ClaimDefeat();
}

// Until it rises it is not there at all: nothing touches it, it bites nothing, and no blast reaches it.
void Rizuriv::ShowBody(bool shown) const {
    for (const Ref<SpriteMesh>& mesh : spriteMeshes) {
        if (mesh) mesh->Object().SetActive(shown);
    }
    for (const Ref<Collider>& collider : Object().FindAllInChildren<Collider>()) collider->SetEnabled(shown);
    // Goes with the colliders, as damage that needs no touch would otherwise still count.
    life->SetDamageable(shown);
}

}  // namespace kelvarra
