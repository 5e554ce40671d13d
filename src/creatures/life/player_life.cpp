/*
 * Carries a hit on a played fish from the shield through its life to its death. `TakeDamage` hands
 * the hit to an active shield, or else subtracts it and lets `RunOutOfLife` choose between the
 * other fish and `Destroyed`. A death is claimed once, settles the next game state and is then
 * reported. `Ressurect` takes that claim back on both fish, so that they can die again.
 */
#include "creatures/life/player_life.h"

#include "core/analytics/kv_analytics.h"
#include "core/flow/game_manager.h"
#include "core/levels/level.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "creatures/attacks/attack.h"
#include "creatures/life/shield_life.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/random.h"
#include "levels/effects/effect_label.h"
#include "levels/effects/effect_manager.h"
#include "levels/level_manager.h"
#include "meta/characters/character.h"
#include "player/player.h"
#include "ui/results/gameover_gui.h"
#include "ui/results/highscore_gui.h"

namespace kelvarra {
namespace {

/// Below this a fish has run out of life.
constexpr float kLeastLife = 1;
constexpr float kFriendDamageFactor = 2;
constexpr int kCryChance = 20;
constexpr float kSafeSecondsAfterResurrection = 3;
constexpr float kHealLabelSize = 2;

}  // namespace

KV_REGISTER(PlayerLife, CreatureLife);

void PlayerLife::Describe(Schema<PlayerLife>& type) {
    type.Field("playerSFX", &PlayerLife::playerSFX);
    type.Operation("AddLife", &PlayerLife::AddLife);
    type.Operation("SetMaxLife", [](PlayerLife& self) { self.SetMaxLife(); });
}

void PlayerLife::OnWake() {
    CreatureLife::OnWake();
    player = Find<Player>();
}

// Works from either side of the pair: the friend gets the main player's life, and the main player
// gets the friend's, or null without a friend.
Ref<PlayerLife> PlayerLife::Partner() const {
    const Ref<Player> friendFish = Player::GetFriendPlayer();
    const Ref<Player> other = friendFish == player ? Player::GetMainPlayer() : friendFish;
    return other ? other->playerLife : nullptr;
}

void PlayerLife::SetLife(float value) {
    CreatureLife::SetLife(value);
    OnPlayerLifeChanged.Raise(life);
}

void PlayerLife::SetMaxLife() {
    SetLife(maxLife);
}

void PlayerLife::AddLife(float value) {
    // A heal is not split between the fish: at 95 of 100, adding 20 stops at 100, and the other
    // fish gets nothing of the rest.
    if (life < maxLife) {
        SetLife(life + value);
    } else if (const auto partner = Partner()) {
        partner->SetLife(partner->life + value);
        // The partner's `SetLife` has just announced the partner's life, so this raises the fish's
        // own value last.
        OnPlayerLifeChanged.Raise(life);
    }
    const EffectManager& effects = EffectManager::Instance();
    effects.labelEffect->StartEffect(fmt::format("+ {:g}", value), Player::currentPlayer->Position(), effects.lifeIcon,
                                     EffectColor::White, kHealLabelSize, Direction::Up, EffectColor::White);
}

bool PlayerLife::TakeDamage(Attack& attack, bool ignoreArmor, float addedDmg, bool triggerRecentlyDamaged) {
    if (const auto shield = player->shieldLife; shield && shield->Object().IsActive()) {
        shield->TakeDamage(attack, ignoreArmor, addedDmg);
        return true;
    }
    if (!CanBeHitBy(attack, ignoreArmor)) return false;
    // A caller that passes false leaves the hit window alone, so this hit does not hold off the
    // next one.
    if (triggerRecentlyDamaged) SetRecentlyDamaged(true);
    if (Random::Cosmetic().Percent() < kCryChance) SoundManager::PlayRandomSfx(playerSFX);

    // With a friend, an attack of 10 with 5 added costs (10 + 5) * 2 = 30 life; alone it costs 15.
    SetLife(life - (attack.damage + addedDmg) * (Player::HasFriend ? kFriendDamageFactor : 1));
    if (life < kLeastLife) RunOutOfLife(attack);
    OnDamaged.Raise(*this);
    Blink(damageInterval);
    hasTakenDamage = true;
    return true;
}

void PlayerLife::RunOutOfLife(Attack& attack) {
    const auto partner = Partner();
    // The other fish pays the overshoot if it has more life than that: at -12 beside a partner
    // with 30, the partner drops to 18 and neither dies. A partner with 10 cannot cover it, so
    // this fish dies.
    if (partner && std::abs(life) < partner->life) {
        partner->TakeFriendDamage(life, attack);
    } else {
        Destroyed(attack);
    }
}

void PlayerLife::TakeFriendDamage(float damage, Attack& attack) {
    // The amount arrives as the hurt fish's remaining life, which can be negative, so its sign is
    // dropped before the subtraction.
    life -= std::abs(damage);
    if (life < 0) Destroyed(attack);
}

void PlayerLife::Destroyed(Ref<Attack> attack) {
    if (!ClaimDeath()) return;
    ShowDeathCloud();
    // The outcome is settled before `OnPlayerDeath`, so its listeners find the new game state. The
    // count goes up before the report, which therefore includes this death.
    ChooseOutcome();
    GameSettings::DordorsGrace += 1;
    OnPlayerDeath.Raise(*player);
    ++LevelManager::DeathCount;
    ReportDefeat(attack);
}

void PlayerLife::ChooseOutcome() {
    // The goal was reached earlier in the same step.
    if (GameManager::GetGameState() == GameState::LevelCompleted) return;
    // The offer outranks the endless result: when both are possible, the resurrection is what the
    // player gets.
    if (GameoverGUI::instance && !GameoverGUI::hasResurrected && LevelManager::Instance->canResurrect) {
        GameManager::SetState(GameState::Resurrect);
        GameoverGUI::InitResurrect();
    } else if (HighscoreGUI::instance && LevelManager::IsEndless()) {
        HighscoreGUI::instance->InitHighscore();
    } else {
        GameManager::SetState(GameState::GameOver);
    }
}

std::string PlayerLife::AttackerName(Ref<Attack> attack) const {
    if (!attack) return "none";
    if (!attack->creature) return attack->Name();
    // A starving fish is hurt with its own bite.
    return attack->creature->Name() == Name() ? "hunger" : attack->creature->Name();
}

void PlayerLife::ReportDefeat(Ref<Attack> attack) const {
    const Ref<Level> level = LevelManager::Instance ? LevelManager::Instance->level : nullptr;
    KVAnalytics::LogEvent(KVAnalytics::PlayerDefeated,
                          {{KVAnalytics::LevelName, level ? level->levelKey : ""},
                           {KVAnalytics::Attacker, AttackerName(attack)},
                           {KVAnalytics::DeathCount, LevelManager::DeathCount},
                           {KVAnalytics::Character, Player::currentPlayer->character->key}});
}

void PlayerLife::Ressurect() {
    Log::Debug("PlayerLife.Resurrect");
    for (const Ref<PlayerLife>& fish : {Ref(this), Partner()}) {
        if (!fish) continue;
        // Without this `ClaimDeath` would turn the next death away, and the fish would go on with
        // no life left.
        fish->Revive();
        fish->SetMaxLife();
    }
    ProtectFor(kSafeSecondsAfterResurrection);
    OnPlayerResurrect.Raise(*player);
    StartRoutine(RessurectRoutine());
}

Routine PlayerLife::RessurectRoutine() {
    Log::Debug("PlayerLife.RessurectRoutine");
    GameManager::SetState(GameState::Active);
    // The flash and the wait last as long as the protection, so the blinking tells the player how
    // long the fish is safe.
    Blink(kSafeSecondsAfterResurrection);
    co_await Wait(kSafeSecondsAfterResurrection);
    SetRecentlyDamaged(false);
}

}  // namespace kelvarra
