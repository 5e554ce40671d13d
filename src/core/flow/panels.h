#pragma once

#include <initializer_list>

#include "engine/ui/ui_element.h"

/// The game's interface elements, shown and hidden by name.
namespace kelvarra::panels {

// The two categories: what belongs to a level, and what belongs to the menus.
inline constexpr const char* kPlayerGui = "Player GUI";
inline constexpr const char* kMainMenu = "Main Menu";

inline void Show(const char* category, std::initializer_list<const char*> names) {
    for (const char* name : names) UiElement::Show(name, category);
}

inline void Hide(const char* category, std::initializer_list<const char*> names) {
    for (const char* name : names) UiElement::Hide(name, category);
}

/// The meters and the controls of a level.
inline void ShowControls() {
    Show(kPlayerGui, {"Interface Panel", "Controls Panel"});
}

inline void HideControls() {
    Hide(kPlayerGui, {"Interface Panel", "Controls Panel"});
}

}  // namespace kelvarra::panels
