#pragma once

#include "engine/scene/component.h"

namespace kelvarra {

class Button;

/// Starts the three ways to play.
class MainMenu : public Component {
public:
    /// The home button, which is locked while the fish swims out to the map.
    Ref<Button> navButton;

    /// Opens the adventure map.
    void OnStorySelected();
    /// Starts the Kelvarra mode.
    static void OnAbyssClicked();
    static void OnDeepClicked();

    static void Describe(Schema<MainMenu>& type);
};

}  // namespace kelvarra
