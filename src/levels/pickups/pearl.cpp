/*
 * Moves a pearl between lying loose and being carried by the main player. Touch leads to Attach,
 * while damage to a fish or a call from outside leads to Detach. Both go through SetAttached,
 * which keeps the pearl's flag, the carrier's reference, the collider and the drawing layer in
 * step.
 */
#include "levels/pickups/pearl.h"

#include "core/sound/sound_manager.h"
#include "creatures/life/player_life.h"
#include "engine/data/schema.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "player/player.h"

namespace kelvarra {

KV_REGISTER(Pearl, Component);

namespace {

/// The share of the fish's velocity that a dropped pearl keeps.
constexpr float kCarryOver = 0.5f;

}  // namespace

void Pearl::Describe(Schema<Pearl>& schema) {
    schema.Field("type", &Pearl::type);
    schema.Field("pearlCollider", &Pearl::pearlCollider).Required();
    schema.Field("cRigidBody2D", &Pearl::cRigidBody2D).Required();
    schema.Field("spriteRenderer", &Pearl::spriteRenderer).Required();
    schema.Field("timeUntilAttachable", &Pearl::timeUntilAttachable).AtLeast(0);
    schema.Field("attachSfx", &Pearl::attachSfx);
    schema.Field("detachSfx", &Pearl::detachSfx);
}

// Undoes what a delivery leaves behind: ClamTrigger makes the collider a trigger and deactivates
// the pearl. Once enabled again, it is solid and can be picked up.
void Pearl::OnEnable() {
    pearlCollider->SetEnabled(true);
    pearlCollider->SetTrigger(false);
    isAttached = false;
    isAttachable = true;
}

// Runs after the ordinary updates, so the pearl is placed where the fish has moved to in this
// frame and does not trail behind.
void Pearl::OnLateUpdate() {
    if (isAttached) Object().SetPosition(Player::currentPlayer->itemTransform->DrawnPosition());
}

void Pearl::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.Object().HasTag("Player") || !isAttachable || isAttached) return;
    // A fish carries one pearl at a time, so a second one it touches stays loose.
    if (Player::currentPlayer && !Player::GetMainPlayer()->pearl) Attach();
}

void Pearl::Attach() {
    SoundManager::PlayRandomSfx(attachSfx);
    // Damage to any of the player's fish knocks the pearl loose, not just damage to the one in
    // use. Detach takes the same list to unsubscribe.
    for (const auto& [index, fish] : Player::playerCharacters) {
        fish->playerLife->OnDamaged.Subscribe(this, &Pearl::Detach);
    }
    SetAttached(true);
}

void Pearl::Detach() {
    if (!isAttached) return;
    SoundManager::PlayRandomSfx(detachSfx);
    for (const auto& [index, fish] : Player::playerCharacters) fish->playerLife->OnDamaged.Unsubscribe(this);
    // A fish moving at 8 lets go of a pearl that moves on at 4.
    cRigidBody2D->velocity = Player::currentPlayer->cRigidBody2D->velocity * kCarryOver;
    // Must come before SetAttached turns the collider back on, or the fish, still touching the
    // pearl, could pick it up again at once.
    isAttachable = false;
    After(timeUntilAttachable, [this] { isAttachable = true; });
    SetAttached(false);
}

void Pearl::SetAttached(bool attached) {
    isAttached = attached;
    Player& carrier = *Player::GetMainPlayer();
    carrier.pearl = attached ? this : nullptr;
    carrier.Animate("IsGrabbing", attached);
    // Off while carried, so that the pearl does not push against its carrier or catch on the
    // surroundings.
    pearlCollider->SetEnabled(!attached);
    spriteRenderer->sortingLayer = attached ? SortingLayer::Default : SortingLayer::Effect;
    OnAttachedChanged.Raise(attached);
}

}  // namespace kelvarra
