#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace kelvarra {

class AbilityCooldown;
class Image;
class TouchButton;

/// The button of an ability slot: one press is one use, and its face fills as the slot recharges.
class AbilityGUI : public Component {
public:
    Ref<Image> iconImage;
    Ref<Image> cooldownImage;
    /// Shown while there is charge for a use.
    Ref<Image> bubbleImage;
    Color unavailableColor;
    Color availableColor;
    Ref<AbilityCooldown> abilityCooldown;
    Ref<TouchButton> touchButton;
    /// Cleared by the slot at each use, and set again once it has the charge for another.
    bool available = true;

    /// A locked button is small and dull, and takes no presses.
    void LockAbility(bool lock);

    static void Describe(Schema<AbilityGUI>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    void BecomeAvailable();

    std::string bindingName;
    bool buttonReleased = true;
    Tween punch_;
};

/// Locks one fish's buttons while the other holds a toggle on.
class AbilityGUIController : public Component {
public:
    std::vector<Ref<AbilityGUI>> playerGUIs;
    std::vector<Ref<AbilityGUI>> friendGUIs;

    /// `slot` is the order of the fish that uses the toggle: 0 for the main fish, 1 for the friend.
    void ToggleLock(int slot, bool lockAbility) const;

    static void Describe(Schema<AbilityGUIController>& type);
};

}  // namespace kelvarra
