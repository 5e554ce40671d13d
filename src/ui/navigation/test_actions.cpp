/*
 * Adds score to the current player or toggles its invulnerability, on request. Both actions do
 * nothing without a current player, and the whole object is switched off on wake unless the engine
 * reports debug mode.
 */
#include "ui/navigation/test_actions.h"

#include "creatures/life/player_life.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "player/player.h"

namespace kelvarra {
namespace {

constexpr int kGiftScore = 500;

}  // namespace

KV_REGISTER(TestActions, Component);

void TestActions::Describe(Schema<TestActions>& type) {
    type.Field("immortalButtonBackground", &TestActions::immortalButtonBackground).Required();
    type.Operation("OnGoldClick", &TestActions::OnGoldClick);
    type.Operation("OnInvincibilityClick", &TestActions::OnInvincibilityClick);
}

void TestActions::OnWake() {
    Object().SetActive(Engine::IsDebug());
}

void TestActions::OnGoldClick() {
    if (const Ref<Player> fish = Player::currentPlayer) fish->AddScore(kGiftScore, fish->Position());
}

void TestActions::OnInvincibilityClick() const {
    if (!Player::currentPlayer) return;
    PlayerLife& life = *Player::currentPlayer->playerLife;
    life.indestructible = !life.indestructible;
    // Shows the state after the toggle: green while indestructible, red otherwise.
    immortalButtonBackground->color = life.indestructible ? Color::Green() : Color::Red();
}

}  // namespace kelvarra
