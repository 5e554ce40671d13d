/*
 * Keeps the button of an endless mode locked until the player opens it with enough stars. At start
 * the gate removes itself if the mode is already open; otherwise it shows the number needed and,
 * once that is reached, looks ready to open. A click stores the unlock, enables the mode's button
 * and leaves it to the animator to clear the gate away. `isDeep` picks the setting and the
 * analytics property.
 */
#include "ui/stage/kelvarra_lock.h"

#include "core/analytics/kv_analytics.h"
#include "core/saves/player_stats.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_manager.h"
#include "core/wallet/currency_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace kelvarra {
namespace {

// Validate checks the animator for this same name, so a renamed trigger is found there rather than
// at the click.
constexpr const char* kUnlockTrigger = "UnlockButton";
// Shakes sideways only, as y is 0.
constexpr Vec2 kRattle{5, 0};
constexpr float kRattleSeconds = 10;
constexpr int kRattleVibrato = 5;

}  // namespace

KV_REGISTER(KelvarraLock, Component);

void KelvarraLock::Describe(Schema<KelvarraLock>& type) {
    type.Field("starsRequired", &KelvarraLock::starsRequired).AtLeast(0);
    type.Field("isDeep", &KelvarraLock::isDeep);
    type.Field("kelvarraButton", &KelvarraLock::kelvarraButton).Required();
    type.Field("starsRequiredText", &KelvarraLock::starsRequiredText).Required();
    type.Field("unlockButton", &KelvarraLock::unlockButton).Required();
    type.Field("lockIcon", &KelvarraLock::lockIcon).Required();
    type.Field("unlockedButtonSprite", &KelvarraLock::unlockedButtonSprite);
    type.Field("unlockedLockSprite", &KelvarraLock::unlockedLockSprite);
    type.Field("unlockSFX", &KelvarraLock::unlockSFX);
    type.Field("animator", &KelvarraLock::animator).Required();
    type.Field("badges", &KelvarraLock::badges);
    type.Operation("UnlockKelvarraClick", &KelvarraLock::UnlockKelvarraClick);
}

void KelvarraLock::Validate() const {
    animator->ExpectTrigger(kUnlockTrigger);
}

// The button and badges are set before the early return, so they are right for an open and a shut
// gate alike.
void KelvarraLock::OnStart() {
    const bool open = isDeep ? GameSettings::IsDeepUnlocked() : GameSettings::IsKelvarraUnlocked();
    kelvarraButton->interactable = open;
    if (badges) badges->SetActive(open);
    if (open) return Object().SetActive(false);

    starsRequiredText->SetText(starsRequired);
    // With 15 stars required, a total of 14 leaves the locked sprites and 15 brings the rattle and
    // the new ones.
    if (!UnlockCriteria()) return;
    Tween::PunchPosition(unlockButton, kRattle, kRattleSeconds, kRattleVibrato);
    unlockButton->sprite = unlockedButtonSprite;
    lockIcon->sprite = unlockedLockSprite;
}

bool KelvarraLock::UnlockCriteria() const {
    return PlayerStats::GetTotalStars() >= starsRequired;
}

// A debug run opens the gate even without the stars, though the check is still made first. The
// object is not switched off here, so that the animation can play; the next start finds the mode
// open and removes it.
void KelvarraLock::UnlockKelvarraClick() {
    if (!CurrencyManager::ValidateStars(starsRequired, true) && !Engine::IsDebug()) return;
    (isDeep ? GameSettings::DeepUnlocked : GameSettings::KelvarraUnlocked).Set(true);
    kelvarraButton->interactable = true;
    if (badges) badges->SetActive(true);
    SoundManager::PlayRandomSfx(unlockSFX);
    animator->SetTrigger(kUnlockTrigger);
    KVAnalytics::SetUserProperty(isDeep ? KVAnalytics::DeepUnlocked : KVAnalytics::KelvarraUnlocked, "1");
}

}  // namespace kelvarra
