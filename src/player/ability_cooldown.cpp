/*
 * Drives one ability button: it finds the ability at the start, keeps its charge in seconds and
 * turns presses into uses. `OnStart` sets `active` once it has an ability, and updates and presses
 * do nothing before that. `charge` is read in two ways: it normally fills towards
 * `GetTotalCooldownTime`, but while `toggleActive` is set it runs down from `toggleCooldown`.
 * After a press that took effect, `IntervalRoutine` holds off the next one through `ready`.
 */
#include "player/ability_cooldown.h"

#include <algorithm>

#include "core/settings/game_settings.h"
#include "engine/data/schema.h"
#include "engine/log.h"
#include "engine/ui/image.h"
#include "meta/characters/character_manager.h"
#include "player/ability.h"
#include "player/player.h"
#include "ui/hud/controls/ability_gui.h"

namespace kelvarra {

KV_REGISTER(AbilityCooldown, Component);

namespace {

/// A friend slows all recharging: by this much at the highest friendship, and as much again for each level below it.
constexpr float kSlowdownPerLevel = 0.3f;

float FriendFactor(const Character& character) {
    const std::optional<FriendProgress> friendship = character.GetActiveCharacterFriendProgress();
    if (!friendship || !friendship->isActive) return 1;
    // If the highest level were 5, a friend at level 5 would give 1.3 and one at level 3 would
    // give 1.9.
    return 1 + (GameSettings::MaxFriendLevel + 1 - friendship->level) * kSlowdownPerLevel;
}

}  // namespace

void AbilityCooldown::Describe(Schema<AbilityCooldown>& schema) {
    schema.Field("type", &AbilityCooldown::type);
    schema.Field("characterOrder", &AbilityCooldown::characterOrder).Between(Player::kMainIndex, Player::kFriendIndex);
    schema.Field("abilityGui", &AbilityCooldown::abilityGui).Required();
    schema.Field("abilityGUIController", &AbilityCooldown::abilityGUIController).Required();
    schema.Field("OnAbilityActivated", &AbilityCooldown::OnAbilityActivated);
}

void AbilityCooldown::Validate() const {
    Expect(type == StatType::Primary || type == StatType::Secondary, "a type of Primary or Secondary");
}

void AbilityCooldown::OnStart() {
    Character& main = CharacterManager::Instance().GetActiveCharacter();
    // Taken from the main character on the friend's button too, so both buttons are slowed alike.
    friendLevelCooldown = FriendFactor(main);
    const Ref<Character> character = characterOrder == Player::kMainIndex ? main : main.GetActiveCharacterFriend();
    const int rank = character ? character->GetPassiveValueByType(type) : 0;
    // A missing friend counts as rank 0 as well, and the button is switched off. Ranks start at 1
    // and abilities at index 0, hence the `rank - 1` below.
    if (rank == 0) return Object().SetActive(false);

    activeAbility = character->GetAbility(rank - 1, type);
    if (!activeAbility) return Log::Debug("activeAbility is null");
    active = true;
    // Starts with all uses stored.
    charge = GetTotalCooldownTime();
    ShowIcon();
}

float AbilityCooldown::GetCooldown() const {
    return activeAbility->cooldown * friendLevelCooldown;
}

float AbilityCooldown::GetTotalCooldownTime() const {
    // A cooldown of 3 with a factor of 1.3 and 2 uses makes 7.8 seconds.
    return GetCooldown() * activeAbility->useCount;
}

float AbilityCooldown::Fullness() const {
    const float full = toggleActive ? activeAbility->toggleCooldown : GetTotalCooldownTime();
    // A full value of zero gives 1 without dividing, because a charge of zero is not below it.
    return charge < full ? charge / full : 1;
}

void AbilityCooldown::OnLateUpdate() {
    if (!active) return;
    // Nothing recharges during a toggle. The last step can overshoot by part of a frame, which
    // `Fullness` caps at 1.
    if (!toggleActive && charge < GetTotalCooldownTime()) charge += Time::Delta();
    if (activeAbility->hasToggle) FollowToggle();
}

void AbilityCooldown::FollowToggle() {
    const bool conditional = activeAbility->hasToggleCondition;
    if (toggleActive) {
        charge -= Time::Delta();
        // Ends at whichever comes first: the time running out or, for conditional kinds, the
        // condition no longer holding.
        if (charge <= 0 || (conditional && !activeAbility->ToggleCondition())) DeActivate();
    } else if (conditional && activeAbility->ToggleCondition()) {
        // With false, the button's state changes but the ability is not used and no event is
        // raised.
        Activate(false);
    }
}

void AbilityCooldown::UseAbility() {
    if (!active || !ready) return;
    if (toggleActive) {
        DeActivate();
    } else if (HasCharge()) {
        Activate(true);
    } else {
        return;
    }
    // A press without enough charge has returned by now, so it costs no rest.
    StartRoutine(IntervalRoutine());
}

void AbilityCooldown::Activate(bool triggerSkill) {
    if (activeAbility->hasToggle) {
        toggleActive = true;
        charge = activeAbility->toggleCooldown;
        abilityGUIController->ToggleLock(characterOrder, true);
    } else {
        // Pays for one use: 7.8 at a cost of 3.9 leaves 3.9 for the second.
        charge = std::max(charge - GetCooldown(), 0.f);
    }
    abilityGui->available = false;
    ShowIcon();
    if (!triggerSkill) return;

    // The switch has to come first, since the ability is then used on `Player::currentPlayer`.
    if (characterOrder != Player::currentCharacterIndex) Player::SwitchCharacter(characterOrder);
    activeAbility->Activate(Player::currentPlayer);
    OnAbilityActivated.Raise(*this);
}

void AbilityCooldown::DeActivate() {
    activeAbility->DeActivate(Player::currentPlayer);
    toggleActive = false;
    // After a toggle the button recharges from empty, however early it was ended.
    charge = 0;
    abilityGui->available = false;
    ShowIcon();
    abilityGUIController->ToggleLock(characterOrder, false);
}

void AbilityCooldown::ShowIcon() const {
    // A kind without a toggle sprite keeps its normal icon.
    const bool showsToggle = toggleActive && activeAbility->toggleSprite;
    abilityGui->iconImage->sprite = showsToggle ? activeAbility->toggleSprite : activeAbility->sprite;
}

Routine AbilityCooldown::IntervalRoutine() {
    ready = false;
    // The guard sets `ready` again even if the routine is destroyed during the wait; otherwise the
    // button would stay dead.
    const ScopeGuard rested([this] { ready = true; });
    co_await Wait(activeAbility->interval);
}

}  // namespace kelvarra
