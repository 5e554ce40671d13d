#pragma once

#include "core/values/stat.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Ability;
class AbilityCooldown;
class AbilityGUI;
class AbilityGUIController;
class Character;

using AbilityActivatedEvent = EventList<AbilityCooldown&>;

/// One ability slot of the level's controls. It stores charge, in seconds of game time, and spends it on uses. It
/// chooses its ability when it starts, and deactivates its object if the fish has none.
class AbilityCooldown : public Component {
public:
    /// `Primary` or `Secondary`.
    StatType type = StatType::Primary;
    /// 0 for the main fish, 1 for the friend.
    int characterOrder = 0;
    Ref<AbilityGUI> abilityGui;
    Ref<AbilityGUIController> abilityGUIController;
    /// A press fired the ability.
    AbilityActivatedEvent OnAbilityActivated;

    /// A press of the button.
    void UseAbility();

    /// It has an ability. All that follows is only for a slot that does.
    bool IsActive() const { return active; }
    bool IsToggledOn() const { return toggleActive; }
    /// What is stored; while a toggle is on, its time left.
    float Charge() const { return charge; }
    /// The cost of one use.
    float GetCooldown() const;
    /// The most that it stores.
    float GetTotalCooldownTime() const;
    bool HasCharge() const { return charge >= GetCooldown(); }
    /// The charge as a share of the store, or of the toggle's time.
    float Fullness() const;

    static void Describe(Schema<AbilityCooldown>& schema);

private:
    void Validate() const override;
    void OnStart() override;
    void OnLateUpdate() override;

    void FollowToggle();
    void Activate(bool triggerSkill);
    void DeActivate();
    void ShowIcon() const;
    Routine IntervalRoutine();

    Ref<Ability> activeAbility;
    bool active = false;
    /// False for a moment after a press that did something.
    bool ready = true;
    bool toggleActive = false;
    float charge = 0;
    float friendLevelCooldown = 1;
};

}  // namespace kelvarra
