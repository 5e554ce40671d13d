/*
 * Runs delay, warning, blast, pressure pulses and rest as one coroutine on the component.
 * OnEnable, Activate and BlastOnce enter it through StartCycles, which stops the running routines
 * first, so two cycles never overlap. Within a cycle, WarnAndBlast drives the emitter through
 * SetFlow and pushes bodies through PushTargets, which asks Reaches whether a body is in the cone
 * and unsheltered.
 */
#include "levels/gimmicks/force_manipulator.h"

#include "core/settings/game_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "engine/physics/physics.h"
#include "levels/effects/effect_particle.h"

namespace kelvarra {

namespace {

constexpr float kWarningSpeed = 0.25f;
constexpr float kWarningRate = 0.125f;
constexpr float kBlastSpeed = 1;
constexpr float kBlastRate = 0.5f;
constexpr float kPulseShare = 0.5f;

}  // namespace

KV_REGISTER(ForceManipulator, Component);

void ForceManipulator::Describe(Schema<ForceManipulator>& type) {
    type.Field("force", &ForceManipulator::force);
    type.Field("angle", &ForceManipulator::angle).AtLeast(0);
    type.Field("radius", &ForceManipulator::radius).AtLeast(0);
    type.Field("forceInwards", &ForceManipulator::forceInwards);
    type.Field("targetMasks", &ForceManipulator::targetMasks);
    type.Field("platformMasks", &ForceManipulator::platformMasks);
    type.Field("delay", &ForceManipulator::delay).AtLeast(0);
    type.Field("warningDuration", &ForceManipulator::warningDuration).AtLeast(0);
    type.Field("pressureDuration", &ForceManipulator::pressureDuration).AtLeast(0);
    type.Field("forcePulseInterval", &ForceManipulator::forcePulseInterval).AtLeast(0);
    type.Field("cooldown", &ForceManipulator::cooldown).AtLeast(0);
    type.Field("isActive", &ForceManipulator::isActive);
    type.Field("blastOnce", &ForceManipulator::blastOnce);
    type.Field("preBlastPs", &ForceManipulator::preBlastPs);
    type.Field("blastEffect", &ForceManipulator::blastEffect);
    type.Field("effectSfx", &ForceManipulator::effectSfx);
    type.Field("blastSource", &ForceManipulator::blastSource);
    type.Field("OnWarning", &ForceManipulator::OnWarning);
    type.Field("OnBlast", &ForceManipulator::OnBlast);
    type.Operation("Activate", &ForceManipulator::Activate);
    type.Operation("Deactivate", &ForceManipulator::Deactivate);
    type.Operation("BlastOnce", &ForceManipulator::BlastOnce);
    type.Operation("SetVolume", &ForceManipulator::SetVolume);
}

void ForceManipulator::Validate() const {
    // The pulse loop advances by forcePulseInterval, so a step of 0 would never reach
    // pressureDuration. With no pressure the loop body never runs and the interval doesn't matter.
    Expect(pressureDuration == 0 || forcePulseInterval > 0, "a forcePulseInterval above 0, or the pressure never ends");
}

void ForceManipulator::OnStart() {
    GameSettings::OnSfxSettingChanged.Subscribe(this, &ForceManipulator::SetVolume);
    // The event tells of changes only, so the current setting is applied by hand.
    SetVolume(GameSettings::SFXSetting);
}

void ForceManipulator::OnEnable() {
    SetFlow(0, 0);
    // Reads the copy that OnWake took, because Activate and Deactivate overwrite isActive.
    // Enabling it again therefore follows the data, not the last call.
    if (_startActive) StartCycles(true);
}

void ForceManipulator::Activate() {
    isActive = true;
    StartCycles(true);
}

void ForceManipulator::Deactivate() {
    isActive = false;
    StopAllRoutines();
}

void ForceManipulator::BlastOnce() {
    // Also cuts off a repeating run, and still waits for `delay` first.
    StartCycles(false);
}

void ForceManipulator::SetVolume(int value) {
    if (blastSource) blastSource->SetVolume(static_cast<float>(value));
}

Vec2 ForceManipulator::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    // With the vent turned by 90, an angle of 30 gives the direction of 120, or of 30 if the angle
    // is global.
    return DirectionOf(angleInDegrees + (angleIsGlobal ? 0 : Object().Rotation()));
}

void ForceManipulator::StartCycles(bool repeat) {
    StopAllRoutines();
    StartRoutine(Cycles(repeat));
}

Routine ForceManipulator::Cycles(bool repeat) {
    co_await Wait(delay);
    do {
        co_await WarnAndBlast();
        co_await Wait(cooldown);
    } while (repeat && !blastOnce);
}

Routine ForceManipulator::WarnAndBlast() {
    // Held until the routine is left, so the gush lasts through the pulses and not just through
    // ShowBlast.
    const ScopeGuard runDry([this] { SetFlow(0, 0); });
    if (preBlastPs && warningDuration > 0) {
        SetFlow(kWarningSpeed, kWarningRate);
        OnWarning.Raise();
        co_await Wait(warningDuration);
    }
    ShowBlast();
    // The first pulse comes with the blast itself. A duration of 1 with an interval of 0.4 pushes
    // at 0, 0.4 and 0.8, and the routine goes on after 1.2 seconds.
    for (float pressed = 0; pressed < pressureDuration; pressed += forcePulseInterval) {
        PushTargets();
        co_await Wait(forcePulseInterval);
    }
}

void ForceManipulator::ShowBlast() {
    SetFlow(kBlastSpeed, kBlastRate);
    if (blastEffect) blastEffect->StartEffect(effectSfx ? effectSfx->Position() : Position(), Object().Rotation());
    if (blastSource && GameSettings::SFXSetting) blastSource->Play();
    OnBlast.Raise();
}

void ForceManipulator::SetFlow(float shareOfSpeed, float ratePerForce) const {
    if (!preBlastPs) return;
    // A radius of 8 gives a speed of 2 in the warning and 8 in the blast. The rate follows the top
    // of the force range: 40 gives 5, then 20.
    preBlastPs->speed = radius * shareOfSpeed;
    preBlastPs->rate = force.rangeEnd * ratePerForce;
}

void ForceManipulator::PushTargets() const {
    const float share = forceInwards ? -kPulseShare : kPulseShare;
    for (const Ref<Collider>& target : Physics::OverlapCircle(Position(), radius, targetMasks)) {
        const auto body = target->Find<RigidBody>();
        if (!body || !Reaches(target->Position())) continue;
        // Multiplying by the mass makes the gain in speed the same for light and heavy bodies. A
        // force of 20 on a mass of 3 is an impulse of 30, which adds 10. The force is drawn anew
        // for each target, and a negative share pulls instead.
        body->AddImpulse(Normalized(target->Position() - Position()) * force.GetRandomValue() * body->Mass() * share);
    }
}

bool ForceManipulator::Reaches(Vec2 point) const {
    // The comparison is strict, so an angle of 0 reaches nothing. The cheaper cone test comes
    // first and spares the line cast for bodies outside it.
    return AngleBetween(point - Position(), Object().Up()) < angle &&
           !Physics::Linecast(Position(), point, platformMasks);
}

}  // namespace kelvarra
