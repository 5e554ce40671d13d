/*
 * Tucks the user into its shell until it is stopped. Shelled gathers every lasting change in one
 * Hold, so that leaving the routine undoes them together. A wild creature's second use ends the
 * state, which IsActive reads from the shell component.
 */
#include "player/abilities/shell.h"

#include "creatures/ai/creature_ai.h"
#include "creatures/attacks/contact_attacks.h"
#include "creatures/creature_action.h"
#include "creatures/life/creature_life.h"
#include "engine/data/schema.h"
#include "player/ability_holds.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Shell, Ability);

void Shell::Describe(Schema<Shell>& type) {
    type.Field("gravityScale", &Shell::gravityScale).AtLeast(0);
    type.Field("speedMultiplier", &Shell::speedMultiplier);
}

bool Shell::IsActive(Ref<CreatureAI> ai) const {
    return ai && ai->shell && ai->shell->IsEnabled();
}

void Shell::UseAsPlayer(Player& player) const {
    Run(player, Shelled(player, true));
    Play(player, Heard::OnUser, sfx);
}

void Shell::UseAsCreature(CreatureAI& ai) const {
    if (IsActive(ai)) return EndAsCreature(ai);
    Run(ai, Shelled(ai, false));
    Play(ai, Heard::OnUser, sfx);
}

void Shell::EndAsPlayer(Player& player) const {
    EndAudibly(player);
}

void Shell::EndAsCreature(CreatureAI& ai) const {
    EndAudibly(ai);
}

Routine Shell::Shelled(Ref<Creature> user, bool isPlayed) const {
    // The last term does nothing on entry; it plays the way out when the Hold is released.
    Hold shelled = Posing(*user, "Shelled") + Sinking(*user, gravityScale) +
                   Hold::Undoing(*user, [user] { user->Animate("Shell Out"); });
    if (user->life) shelled += user->life->HoldUndamageable();
    if (user->shell) {
        // This is also the switch that IsActive tests, so a wild creature with no shell never
        // counts as active.
        shelled += Hold::Enabled(user->shell, true);
        if (isPlayed) shelled += Hold::Field(*user->shell, &Attack::isActive, true);
    }
    // A speed of 90 is changed by -45. A wild creature keeps its full speed.
    if (isPlayed) shelled += SpeedModifier(*user, user->movementSpeed.GetValue() / -2);
    user->Animate("Shell In");
    CreatureAction::DashForward(*user, speedMultiplier);
    co_await UntilStopped();
}

}  // namespace kelvarra
