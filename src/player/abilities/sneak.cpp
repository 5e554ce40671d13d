/*
 * Hides the user by changing its layer, tint and speed for as long as Sneaking runs. A played fish
 * waits there for EndAsPlayer, while a wild creature's sneak runs out by itself. One Hold carries
 * all the changes, so they end together.
 */
#include "player/abilities/sneak.h"

#include "creatures/ai/creature_ai.h"
#include "engine/data/schema.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr float kPlayedAlpha = 0.25f;
constexpr float kWildAlpha = 0.05f;

}  // namespace

KV_REGISTER(Sneak, Ability);

void Sneak::Describe(Schema<Sneak>& type) {
    type.Field("speed", &Sneak::speed);
}

void Sneak::UseAsPlayer(Player& player) const {
    Run(player, Sneaking(player, true));
    Play(player, Heard::OnUser, sfx);
}

void Sneak::UseAsCreature(CreatureAI& ai) const {
    Run(ai, Sneaking(ai, false));
}

void Sneak::EndAsPlayer(Player& player) const {
    EndAudibly(player);
}

Routine Sneak::Sneaking(Ref<Creature> user, bool isPlayed) const {
    // The same four changes serve both users, but a wild creature fades further, to an alpha of
    // 0.05 against 0.25.
    const Hold unseen = Playing(isPlayed ? user->propell : user->ps) +
                        OnLayer(user->Object(), "Sneak", isPlayed ? "Player" : "Creature") +
                        Tinted(*user, Color::White().WithAlpha(isPlayed ? kPlayedAlpha : kWildAlpha)) +
                        SpeedBonus(*user, speed);
    ShowEffect(user->Position());
    if (!isPlayed) {
        // A played fish gets this sound from UseAsPlayer, and would otherwise sound twice.
        Play(*user, Heard::OnUser, sfx);
        co_await Wait(toggleCooldown);
    } else {
        co_await UntilStopped();
    }
}

}  // namespace kelvarra
