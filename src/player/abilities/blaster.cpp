/*
 * Holds a charging pose, waits for the charge to finish, then fires from the user's emitter. The
 * player and wild creatures charge through different routines and meet again in Fire.
 */
#include "player/abilities/blaster.h"

#include "creatures/ai/creature_ai.h"
#include "engine/audio/audio_source.h"
#include "engine/data/schema.h"
#include "engine/graphics/particles/particle_emitter.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Blaster, Ability);

void Blaster::Describe(Schema<Blaster>& type) {
    type.Field("bubbleCount", &Blaster::bubbleCount).AtLeast(0);
}

void Blaster::UseAsPlayer(Player& player) const {
    Run(player, PlayerShot(player));
}

void Blaster::UseAsCreature(CreatureAI& ai) const {
    Run(ai, CreatureShot(ai));
}

Routine Blaster::PlayerShot(Ref<Player> player) const {
    {
        // The inner block ends the pose before Fire starts the attack animation.
        const Hold breath = Posing(*player, "Charge");
        co_await ChargeUp(player, Heard::OnUser);
    }
    // Cuts off what the player's audio source is playing before the shot sounds.
    if (player->audioSource) player->audioSource->Stop();
    Fire(*player);
}

Routine Blaster::CreatureShot(Ref<CreatureAI> ai) const {
    {
        const Hold breath = Posing(*ai, "Charge");
        co_await ChargeUpLocked(ai, Heard::OnUser);
    }
    Fire(*ai);
}

void Blaster::Fire(Creature& user) const {
    user.Animate("Attack");
    Play(user, Heard::OnUser, sfx);
    ShowEffect(user.Mouth(), user.Object().Rotation());
    // A user without an emitter still shows and sounds the shot, but no bubbles come out.
    if (user.blaster) user.blaster->Emit(bubbleCount);
}

}  // namespace kelvarra
