#include "player/abilities/grab.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/grab_attack.h"
#include "creatures/creature_action.h"
#include "engine/data/schema.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {
namespace {

/// How long the claw stays open for the player's fish, and for a wild one.
constexpr float kPlayedOpenSeconds = 0.33f;
constexpr float kWildOpenSeconds = 0.5f;

}  // namespace

KV_REGISTER(Grab, Ability);

void Grab::Describe(Schema<Grab>& type) {
    type.Field("power", &Grab::power);
}

bool Grab::ToggleCondition() const {
    const Ref<Player> fish = Player::currentPlayer;
    return fish && fish->grabAttack && fish->grabAttack->IsGrabbing();
}

void Grab::UseAsPlayer(Player& player) const {
    Run(player, Lunge(player, kPlayedOpenSeconds));
}

void Grab::UseAsCreature(CreatureAI& ai) const {
    Run(ai, CreatureLunge(ai));
}

// The button's toggle ends in the frame after a lunge that has caught nothing yet, so this lets go of what is held
// and leaves the claw open for the rest of its lunge.
void Grab::EndAsPlayer(Player& player) const {
    if (player.grabAttack) player.grabAttack->Release();
}

Routine Grab::CreatureLunge(Ref<CreatureAI> ai) const {
    co_await ChargeUp(ai, Heard::Globally);
    co_await Lunge(ai, kWildOpenSeconds);
}

Routine Grab::Lunge(Ref<Creature> user, float openSeconds) const {
    CreatureAction::Thrust(*user, power);
    ShowEffect(user->Position(), user->Object().Rotation());
    Play(*user, Heard::Globally, sfx);
    user->Animate("Attack");
    if (!user->grabAttack) co_return;
    const Ref<GrabAttack> claw = user->grabAttack;
    // Whatever is held is let go at the end, also of a grab that is cut short.
    const Hold holding = Hold::Undoing(*claw, [claw] { claw->Release(); });
    {
        const Hold open = Hold::Active(claw->Object());
        co_await Wait(openSeconds);
    }
    co_await Wait(toggleCooldown);
}

}  // namespace kelvarra
