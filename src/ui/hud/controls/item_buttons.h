#pragma once

#include <string>

#include "engine/scene/component.h"

namespace kelvarra {

class Ability;
class TouchButton;

/// A button that shows while a pearl is carried, and uses its ability in every frame that it is held.
class ItemActionGUI : public Component {
public:
    Ref<Ability> ability;
    Ref<TouchButton> touchButton;

    static void Describe(Schema<ItemActionGUI>& type);

private:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnAttachedChanged(bool isAttached) { Object().SetActive(isAttached); }

    std::string bindingName;
};

/// Swaps the main fish's ability buttons for the action button while a pearl is carried.
///
/// A main fish that cannot swim keeps its first button, which is how it gets off a wall or up a step, and the action
/// button takes the second's place.
class InteractiveButtonController : public Component {
public:
    Ref<SceneObject> primaryButton;
    Ref<SceneObject> secondaryButton;
    Ref<SceneObject> interactiveButton;

    void ShowInteractive(bool show);

    static void Describe(Schema<InteractiveButtonController>& type);

private:
    void OnStart() override;
    /// Puts the action button where `button`'s slot is.
    void PlaceInteractiveAt(const SceneObject& button);
};

}  // namespace kelvarra
