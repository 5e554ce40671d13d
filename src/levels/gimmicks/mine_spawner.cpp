/*
 * Launches copies of a mine, either from a routine that waits spawnTime between launches or singly
 * through InitiateMine. Both ways end in InitiateMine, which pushes the copy, sets its fuse and
 * may start its countdown. isSpawning is the shared switch: StartSpawning sets it, while
 * StopSpawning and a launch with onlyOneActiveMine clear it.
 */
#include "levels/gimmicks/mine_spawner.h"

#include "creatures/hazards/mine_life.h"
#include "engine/animation/tween.h"
#include "engine/physics/rigid_body.h"
#include "player/player.h"

namespace kelvarra {

namespace {

constexpr float kApproachSeconds = 1;

}  // namespace

KV_REGISTER(MineSpawner, Component);

void MineSpawner::Describe(Schema<MineSpawner>& type) {
    type.Field("mine", &MineSpawner::mine).Required();
    type.Field("force", &MineSpawner::force);
    type.Field("spawnTime", &MineSpawner::spawnTime).AtLeast(0);
    type.Field("mineLife", &MineSpawner::mineLife).AtLeast(1);
    type.Field("isSpawning", &MineSpawner::isSpawning);
    type.Field("startTicking", &MineSpawner::startTicking);
    type.Field("onlyOneActiveMine", &MineSpawner::onlyOneActiveMine);
    type.Field("targetPlayer", &MineSpawner::targetPlayer);
    type.Field("zDistanceEffect", &MineSpawner::zDistanceEffect);
    type.Field("scale", &MineSpawner::scale).Above(0);
    type.Field("OnLaunched", &MineSpawner::OnLaunched);
    type.Operation("StartSpawning", &MineSpawner::StartSpawning);
    type.Operation("StopSpawning", &MineSpawner::StopSpawning);
    type.Operation("StopAndDisable", &MineSpawner::StopAndDisable);
    type.Operation("InitiateMine", &MineSpawner::InitiateMine);
}

void MineSpawner::OnEnable() {
    // With onlyOneActiveMine the first mine comes at once, without the wait for spawnTime and
    // without a routine.
    if (isSpawning) onlyOneActiveMine ? InitiateMine() : StartSpawning();
}

void MineSpawner::StartSpawning() {
    StopAllRoutines();
    isSpawning = true;
    StartRoutine(KeepLaunching());
}

void MineSpawner::StopSpawning() {
    isSpawning = false;
    StopAllRoutines();
}

void MineSpawner::StopAndDisable() {
    StopSpawning();
    Object().SetActive(false);
}

Routine MineSpawner::KeepLaunching() {
    do {
        co_await Wait(spawnTime);
        InitiateMine();
    } while (isSpawning && IsRunning());
}

void MineSpawner::InitiateMine() {
    MineLife& launched = mine->Object().Instantiate(Position(), Object().Rotation()).Get<MineLife>();
    // The mass cancels out, which makes `force` a speed: 12 on a mass of 2 is an impulse of 24,
    // and so a speed of 12.
    launched.body->AddImpulse(Aim() * force.GetRandomValue() * launched.body->Mass());
    if (zDistanceEffect) BringForward(launched);
    launched.life = static_cast<float>(mineLife);
    if (onlyOneActiveMine) {
        // Gives the mine a way back to its launcher.
        launched.mineSpawner = this;
        isSpawning = false;
    }
    // Comes after `life` is set, so that the countdown finds this spawner's fuse. It runs on the
    // mine, so StopSpawning doesn't halt it.
    if (startTicking) launched.StartRoutine(launched.StartTimer());
    OnLaunched.Raise();
}

Vec2 MineSpawner::Aim() const {
    const auto player = Player::currentPlayer;
    // Falls back to the up axis when there is no player. The direction is taken once, at launch.
    return targetPlayer && player ? Normalized(player->Position() - Position()) : Object().Up();
}

void MineSpawner::BringForward(MineLife& launched) const {
    SceneObject& object = launched.Object();
    object.SetLocalScale(1);
    object.SetLocalDepth(Object().Depth());
    Tween::Scale(object, scale, kApproachSeconds).InGameTime();
    // From a launcher at depth 20 with a scale of 3, the mine reaches depth 0 and scale 3 together
    // after one second. `object` is a reference to the mine's own object, so the lambda may
    // outlive this method.
    Tween::Drive(launched, Object().Depth(), 0, kApproachSeconds, [&object](float depth) {
        object.SetLocalDepth(depth);
    }).InGameTime();
}

}  // namespace kelvarra
