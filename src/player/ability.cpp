/*
 * Holds what the abilities share: entry points that check for a user before calling the subclass,
 * and helpers for sounds, effects and running uses. A use is a routine hosted by its user, and
 * `Run` files it in the user's `abilityUses_` under this ability's address. `IsRunningOn` and
 * `StopOn` look it up there, which lets one asset serve many users.
 */
#include "player/ability.h"

#include "core/sound/sound_manager.h"
#include "creatures/ai/creature_ai.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "levels/effects/effect_particle.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr const char* kNoPlayerNote = "Player is null";

}  // namespace

KV_REGISTER(Ability, Asset);

void Ability::Describe(Schema<Ability>& type) {
    type.Field("skillName", &Ability::skillName);
    type.Field("detail", &Ability::detail);
    type.Field("levelInfo", &Ability::levelInfo);
    type.Field("sprite", &Ability::sprite);
    type.Field("toggleSprite", &Ability::toggleSprite);
    type.Field("sfx", &Ability::sfx);
    type.Field("chargeSfx", &Ability::chargeSfx);
    type.Field("triggerSfx", &Ability::triggerSfx);
    type.Field("effect", &Ability::effect);
    type.Field("cooldown", &Ability::cooldown).AtLeast(0);
    type.Field("interval", &Ability::interval).AtLeast(0);
    type.Field("toggleCooldown", &Ability::toggleCooldown).AtLeast(0);
    type.Field("chargeTime", &Ability::chargeTime).AtLeast(0);
    type.Field("hasToggle", &Ability::hasToggle);
    type.Field("hasToggleCondition", &Ability::hasToggleCondition);
    // `AbilityCooldown` multiplies by this count, so zero would leave the button with a full
    // charge of zero.
    type.Field("useCount", &Ability::useCount).AtLeast(1);
}

void Ability::Activate(Ref<Player> player) const {
    player ? UseAsPlayer(*player) : Log::Debug("{}", kNoPlayerNote);
}

void Ability::Activate(Ref<CreatureAI> ai) const {
    ai ? UseAsCreature(*ai) : Log::Debug("{}", NoCreatureNote());
}

void Ability::DeActivate(Ref<Player> player) const {
    player ? EndAsPlayer(*player) : Log::Debug("{}", kNoPlayerNote);
}

void Ability::DeActivate(Ref<CreatureAI> ai) const {
    ai ? EndAsCreature(*ai) : Log::Debug("{}", NoCreatureEndNote());
}

const char* Ability::NoCreatureNote() const {
    return kNoPlayerNote;
}

void Ability::Run(Creature& user, Routine use) const {
    // Finished uses of any ability are dropped here, so the map does not grow with every use.
    // Those still running stay, earlier uses of this same ability included.
    std::erase_if(user.abilityUses_, [](const auto& old) { return !old.second.IsRunning(); });
    user.abilityUses_.emplace(this, user.StartRoutine(std::move(use)));
}

bool Ability::IsRunningOn(const Creature& user) const {
    const auto [first, last] = user.abilityUses_.equal_range(this);
    // A finished use stays in the map until the next `Run` or `StopOn`, so finding an entry is not
    // enough; it must still be running.
    return std::any_of(first, last, [](const auto& use) { return use.second.IsRunning(); });
}

// Takes each use out of the map before stopping it, so the loop holds no iterator that a change to
// the map during the stop could spoil. It ends when nothing is left under this address.
void Ability::StopOn(Creature& user) const {
    while (const auto use = user.abilityUses_.extract(this)) use.mapped().Stop();
}

void Ability::EndAudibly(Creature& user) const {
    if (!IsRunningOn(user)) return;
    StopOn(user);
    Play(user, Heard::OnUser, sfx);
}

void Ability::Play(const Creature& user, Heard heard, Clip clip) {
    // The span views the parameter itself, so it is good only for the length of this call.
    Play(user, heard, {&clip, 1});
}

void Ability::Play(const Creature& user, Heard heard, std::span<const Clip> clips) {
    // The creature matters only for `OnUser`, which plays through its audio source.
    heard == Heard::OnUser ? SoundManager::PlayRandomSfx(user.audioSource, clips) : SoundManager::PlayRandomSfx(clips);
}

void Ability::ShowEffect(Vec2 position) const {
    if (effect) effect->StartEffect(position);
}

void Ability::ShowEffect(Vec2 position, float rotation) const {
    if (effect) effect->StartEffect(position, rotation);
}

void Ability::ShowReach(Vec2 position, float radius) const {
    if (effect) effect->StartEffectOver(position, radius);
}

Routine Ability::ChargeUp(Ref<Creature> user, Heard heard) const {
    Play(*user, heard, chargeSfx);
    co_await Wait(chargeTime);
}

Routine Ability::ChargeUpLocked(Ref<CreatureAI> ai, Heard heard) const {
    // Held in this outer routine, so the lock spans the whole inner charge-up and is let go when
    // this one ends or is stopped.
    const Hold locked = ai->HoldActions();
    co_await ChargeUp(ai, heard);
}

}  // namespace kelvarra
