/*
 * Handles an item from its first frame until it is taken or runs out. OnUpdate counts down to when
 * it may be taken and, if it has a duration, to its end. Contacts pass through Touch, which wants
 * an active item and a player, while attacks go straight to Collect. Collect draws one value, pays
 * it out through Grant, hides the object and then informs the listeners.
 */
#include "levels/pickups/collectable.h"

#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "creatures/attacks/attack.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "levels/effects/effect_label.h"
#include "levels/effects/effect_manager.h"
#include "levels/effects/effect_particle.h"
#include "levels/level_manager.h"
#include "meta/achievements/achievement.h"
#include "player/player.h"

namespace kelvarra {
namespace {

// One that expires swells up as it goes.
constexpr float kSwellSeconds = 0.2f;
constexpr float kSwollenScale = 3;
constexpr float kLabelSize = 2;

// A scene without a level manager counts as not deep, so the ordinary shell sprite and currency
// are used there.
bool IsInTheDeep() {
    return LevelManager::Instance && LevelManager::Instance->isDeepLevel;
}

}  // namespace

KV_REGISTER(Collectable, Component);

void Collectable::Describe(Schema<Collectable>& schema) {
    schema.Field("type", &Collectable::type).Required();
    schema.Field("orderNumber", &Collectable::orderNumber).AtLeast(0);
    schema.Field("collectEffect", &Collectable::collectEffect);
    schema.Field("soundEffect", &Collectable::soundEffect);
    schema.Field("activationTime", &Collectable::activationTime).AtLeast(0);
    schema.Field("duration", &Collectable::duration).AtLeast(0);
    schema.Field("active", &Collectable::active);
    schema.Field("hasDuration", &Collectable::hasDuration);
    schema.Field("valueRange", &Collectable::valueRange);
    schema.Field("shellSprite", &Collectable::shellSprite);
    schema.Field("deepShellSprite", &Collectable::deepShellSprite);
    schema.Field("iconRenderer", &Collectable::iconRenderer);
    schema.Field("achievement", &Collectable::achievement);
    schema.Field("OnCollectedUE", &Collectable::OnCollectedUE);
    schema.Operation("Collect", [](Collectable& collectable, Attack& attack) { collectable.Collect(attack); });
}

void Collectable::OnStart() {
    if (iconRenderer && Icon()) iconRenderer->sprite = Icon();
}

// Falls back to shellSprite on a deep level if no deep sprite is set. The result may still be
// empty, in which case OnStart leaves the renderer's own sprite in place.
Sprite Collectable::Icon() const {
    return IsInTheDeep() && deepShellSprite ? deepShellSprite : shellSprite;
}

// The two countdowns run side by side, not one after the other. An inactive item with an
// activationTime of 1 and a duration of 10 can be touched for about 9 seconds.
void Collectable::OnUpdate() {
    if (!active) {
        activationTime -= Time::Delta();
        active = activationTime <= 0;
    }
    if (hasDuration) Expire();
}

void Collectable::Expire() {
    duration -= Time::Delta();
    // The exchange is reached only once the time is short enough, and it sets the flag as it reads
    // it, so the tween starts a single time. The swelling takes the last 0.2 seconds and ends
    // about when the object is destroyed.
    if (duration <= kSwellSeconds && !std::exchange(isSwelling_, true)) {
        Tween::Scale(Object(), kSwollenScale, kSwellSeconds).InGameTime();
    }
    if (duration <= 0) Object().Destroy();
}

void Collectable::OnCollisionEnter(const Collision& collision) {
    Touch(collision.other);
}

// Stay contacts lead here as well as enter contacts. Without them, a fish already resting on the
// item when it becomes active would have to leave and come back to take it.
void Collectable::Touch(Collider& other) {
    if (!active) return;
    if (const Ref<Player> player = other.Find<Player>()) Collect(*player);
}

void Collectable::Collect(Attack& attack) {
    if (const Ref<Player> player = attack.PlayerOwner()) Collect(*player);
}

void Collectable::Collect(Player& player) {
    // Several contacts can arrive before the object is gone, for instance from two colliders of
    // one fish. The first hides it, and this test keeps the others from paying out again.
    if (!Object().IsActive()) return;
    // Drawn once, so that the achievement and the payout agree. The cast cuts off any fraction:
    // 4.9 pays 4.
    const int value = static_cast<int>(valueRange.GetRandomValue());
    if (achievement) achievement->UpdateAchievement(value, true);
    Grant(player, value);
    if (collectEffect) collectEffect->StartEffect(Position());
    SoundManager::PlayRandomSfx(soundEffect);
    // Hidden before the events are raised, so a listener that calls Collect again gets nothing
    // more.
    Object().SetActive(false);
    OnCollected.Raise(*this, player.Position());
    OnCollectedUE.Raise();
}

void Collectable::Grant(Player& player, int value) {
    switch (type) {
        case CollectableType::Adapt: Player::currentPlayer->AddScore(value, Position()); break;
        case CollectableType::Shell:
            GrantShells(IsInTheDeep() ? CurrencyType::DeepShell : CurrencyType::Shell, value, Icon());
            player.AddShell(value);
            break;
        case CollectableType::GoldShell: GrantShells(CurrencyType::GoldShell, value, shellSprite); break;
        case CollectableType::GemShell: GrantShells(CurrencyType::GemShell, value, shellSprite); break;
        case CollectableType::PearlShell: GrantShells(CurrencyType::PearlShell, value, shellSprite); break;
        // Kinds without a case of their own pay nothing here; for them, Collect still plays the
        // effects and raises the events.
        default: break;
    }
}

void Collectable::GrantShells(CurrencyType currency, int value, Sprite icon) {
    CurrencyManager::AddCurrency(value, Object(), currency, "collectable");
    EffectManager::Instance().labelEffect->StartEffect(std::to_string(value), Position(), icon, EffectColor::White,
                                                       kLabelSize);
}

}  // namespace kelvarra
