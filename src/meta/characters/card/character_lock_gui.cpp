/*
 * Shows what a locked fish costs or requires and carries out the tap that unlocks it. The card
 * calls `Init` whenever its look changes, and changes in currency or achievements repeat that call
 * with the last `isLocked`. A tap branches on the lock's type: some types ask for confirmation and
 * then pay, one pays directly, others test a condition. A success ends in `Unlock`, which claims
 * the fish and selects it; a refusal ends in `Fail`, before anything is spent.
 */
#include "meta/characters/card/character_lock_gui.h"

#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "levels/effects/effect_manager.h"
#include "meta/achievements/achievement.h"
#include "meta/achievements/achievement_manager.h"
#include "meta/characters/card/character_card_gui.h"
#include "meta/characters/character_lock.h"
#include "meta/characters/character_manager.h"
#include "ui/widgets/confirm_ui.h"

namespace kelvarra {

KV_REGISTER(CharacterLockGUI, Component);

namespace {

// `ShowLock` reads both members: an empty text swaps the price for the description, and `covered`
// shows the icon on the right.
struct Price {
    /// Empty for a lock that is told in words.
    std::string text;
    // Stays false for locks counted in days or by an achievement and for those told in words, so
    // they never show that icon.
    bool covered = false;
};

// Locks paid from a balance show the cost alone, the others how far the player has come. With 30
// in hand and a cost of 50, `cost` gives "50" and `tally` gives "30/50", neither covered; with 50
// they give "50" and "50/50", both covered.
Price PriceOf(const CharacterLock& lock) {
    const auto outOf = [](int have, int need) { return fmt::format("{}/{}", have, need); };
    const auto cost = [&](int balance) { return Price{std::to_string(lock.cost), balance >= lock.cost}; };
    const auto tally = [&](int have) { return Price{outOf(have, lock.cost), have >= lock.cost}; };
    switch (lock.type) {
        case LockType::Price: return cost(CurrencyManager::AdaptPoints());
        case LockType::Gems: return cost(CurrencyManager::Gems());
        case LockType::AchievementPoints: return tally(AchievementManager::GetAchievementPoints());
        case LockType::Stars: return tally(PlayerStats::GetTotalStars());
        case LockType::Pearl: return tally(CurrencyManager::Clams());
        // Counts the days before the current one: a `DayProgress` of 3 against a cost of 7 reads
        // "2/7".
        case LockType::Days: return {outOf(GameSettings::DayProgress - 1, lock.cost)};
        case LockType::Achievement:
            // Reads `achievementRequired` directly, so a lock of this type must have one assigned.
            return {outOf(lock.achievementRequired->GetAchievementProgress(), lock.achievementRequired->untilComplete)};
        default: return {};
    }
}

}  // namespace

void CharacterLockGUI::Describe(Schema<CharacterLockGUI>& type) {
    type.Field("cardGUI", &CharacterLockGUI::cardGUI).Required();
    type.Field("lockPanel", &CharacterLockGUI::lockPanel).Required();
    type.Field("lockIcon", &CharacterLockGUI::lockIcon).Required();
    type.Field("lockNameLocalize", &CharacterLockGUI::lockNameLocalize).Required();
    type.Field("priceText", &CharacterLockGUI::priceText).Required();
    type.Field("lockTextLocalize", &CharacterLockGUI::lockTextLocalize).Required();
    type.Field("buttonImage", &CharacterLockGUI::buttonImage).Required();
    type.Field("lockedSprite", &CharacterLockGUI::lockedSprite);
    type.Field("unlockedSprite", &CharacterLockGUI::unlockedSprite);
    type.Field("rightIcon", &CharacterLockGUI::rightIcon).Required();
    type.Field("availableSprite", &CharacterLockGUI::availableSprite);
    type.Field("failSFX", &CharacterLockGUI::failSFX);
    type.Operation("UnlockClick", &CharacterLockGUI::UnlockClick);
}

void CharacterLockGUI::OnStart() {
    CurrencyManager::OnCurrencyChanged.Subscribe(this, &CharacterLockGUI::Refresh);
    Achievement::OnAchievementCompleted.Subscribe(this, &CharacterLockGUI::Refresh);
    Achievement::OnAchievementUpdated.Subscribe(this, &CharacterLockGUI::Refresh);
}

// Remembers the flag for `Refresh` and `UnlockClick`. When locked, the card must already have its
// fish. A fish without a lock gets the panel, but its texts and icons stay as they were.
void CharacterLockGUI::Init(bool locked) {
    isLocked = locked;
    lockPanel->SetActive(locked);
    if (!locked) return;
    if (const Ref<CharacterLock> lock = cardGUI->GetCharacter()->characterLock) ShowLock(*lock);
}

void CharacterLockGUI::ShowLock(const CharacterLock& lock) {
    const Price price = PriceOf(lock);
    lockIcon->sprite = lock.lockSprite;
    lockNameLocalize->SetTerm(lock.lockName);
    priceText->SetText(price.text);
    priceText->Object().SetActive(!price.text.empty());
    lockTextLocalize->SetTerm(lock.lockDescription);
    lockTextLocalize->Object().SetActive(price.text.empty());

    rightIcon->sprite = availableSprite;
    rightIcon->Object().SetActive(price.covered);
    // The button asks the lock itself, whereas the icon above follows the price; the two are
    // separate tests and may differ, as for an achievement lock, which never counts as covered.
    buttonImage->sprite = lock.IsUnlocked() ? unlockedSprite : lockedSprite;
}

// A debug run, or a fish without a lock, is unlocked with no condition and no payment. The lock is
// tested here, so the cases below can read it.
void CharacterLockGUI::UnlockClick() {
    if (!isLocked) return;
    const Ref<CharacterLock> lock = cardGUI->GetCharacter()->characterLock;
    if (Engine::IsDebug() || !lock) return Unlock();

    switch (lock->type) {
        case LockType::Price:
            return ConfirmPurchase(lock->cost, CurrencyType::Adapt, EffectManager::Instance().goldIcon);
        case LockType::Gems: return ConfirmPurchase(lock->cost, CurrencyType::Gem, EffectManager::Instance().gemIcon);
        case LockType::Pearl: return Purchase(lock->cost, CurrencyType::Clam);
        // Shown in words, but decided by its achievement; without one the tap fails.
        case LockType::CharacterPoints:
            return UnlockIf(lock->achievementRequired && lock->achievementRequired->IsCompleted());
        case LockType::Character:
        case LockType::Achievement:
        case LockType::AchievementPoints:
        case LockType::Stars: return UnlockIf(lock->IsUnlocked());
        case LockType::Locked:
        // Not open to a tap: nothing happens, not even the failure sound.
        case LockType::Days: return;
    }
}

// The balance is tested before the dialog opens, so a player who cannot pay gets the shake and not
// a question.
void CharacterLockGUI::ConfirmPurchase(int cost, CurrencyType currency, Sprite currencyIcon) {
    if (!CurrencyManager::ValidateCurrency(currency, cost, true)) return Fail();
    const Character& character = *cardGUI->GetCharacter();
    // The answer comes later, when the card may be gone or its fish already unlocked by other
    // means. Both are tested again, or the player could pay for a fish already owned.
    const auto confirm = [self = Ref(this), cost, currency] {
        if (self && self->isLocked) self->Purchase(cost, currency);
    };
    ConfirmUI::Instance->ShowConfirmation(confirm, character.characterName, cost, character.characterImage,
                                          currencyIcon, true);
}

void CharacterLockGUI::Purchase(int cost, CurrencyType currency) {
    // After a dialog this is the second test, since the balance may have changed while it was
    // open. For clams, which skip the dialog, it is the first.
    if (!CurrencyManager::ValidateCurrency(currency, cost, true)) return Fail();
    CurrencyManager::UseCurrency(cost, currency, "character_unlock");
    Unlock();
}

// The claim has to come first. `SelectCharacter` does nothing while the card is `Locked`, and the
// card leaves that state when its `OnCharacterClaimed` handler reads the row again.
void CharacterLockGUI::Unlock() {
    CharacterManager::Instance().ClaimCharacter(*cardGUI->GetCharacter(), true);
    cardGUI->animator->SetTrigger("unlocked");
    cardGUI->SelectCharacter();
}

void CharacterLockGUI::Fail() {
    SoundManager::PlayRandomSfx(failSFX);
    Tween::ShakeScale(lockPanel, 0.3f, 0.5f, 10, 0);
}

}  // namespace kelvarra
