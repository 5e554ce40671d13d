/*
 * Builds one canvas out of many kit templates and checks that it still answers taps and keys on
 * screens of different proportions. The YAML text holds the whole scene, and the test resizes the
 * screen under it without rebuilding, so layout has to adapt to each size in turn. A final key
 * press closes the shop screen, which ends the run.
 */
#include "engine/graphics/screen.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_element.h"
#include "support/interface_test.h"

namespace kelvarra {
namespace {

using KitTest = InterfaceTest;

// Entries under "with" fill named parts of the template in use; "Column: remove" takes out the
// list's column so that a Grid can replace it. The "each" list makes nine cards, five of them with
// no fields of their own. Five columns would need 810 units, more than the panel's 760, so there
// are at least three rows: 3 * 190 + 2 * 10 + 2 * 10 = 610, taller than the panel's 580.
constexpr const char* kSampler = R"(
- {name: Water, Image: {color: 4fdde0, gradient: 1565a8}}
- {use: kit/joystick}
- {use: kit/touch_button, at: [-50, 50], keys: Space}
- {use: kit/bar, anchor: TopLeft, at: [24, -24], fill: 0.7, text: "64"}
- {use: kit/bar, anchor: TopLeft, at: [24, -62], fill: 0.05, color: ffc93c, size: [180, 22]}
- {name: Clock, at: [24, -100], Rect: {anchor: TopLeft, size: 64}, Image: {sprite: kit/disc, fill: 0.7, fillFrom: Radial}}
- {use: kit/counter, anchor: TopRight, at: [-116, -32], text: "128"}
- {use: kit/icon_button, anchor: TopRight, at: [-20, -16], icon: icons/pause, children: [{use: kit/badge, text: "3"}]}
- name: Shop
  UiElement: {zoom: 0.8}
  children:
    - {use: kit/backdrop, color: 0a144050}
    - use: kit/panel
      text: Treasure
      size: [760, 580]
      at: [0, -20]
      onClose: UiElement.Hide
      with:
        Content:
          Column: {spacing: 10}
          children:
            - Row: {spacing: 6, align: Left}
              children:
                - {use: kit/tab, text: Fish, selected: true}
                - {use: kit/tab, text: Shells}
                - {Rect: {flex: 1}, Label: {text: Music, align: Right}}
                - {use: kit/toggle, name: Music, isOn: true}
                - {use: kit/toggle}
            - use: kit/scroll_list
              Rect: {anchor: Fill, flex: 1}
              with:
                Items:
                  Column: remove
                  Grid: {cell: [150, 190], spacing: 10, padding: 10}
                  children:
                    - use: kit/card
                      anchor: Fill
                      each: [{text: Pip}, {text: Gems, picture: icons/gem}, {text: A very long name, picture: icons/clam},
                             {face: kit/card_locked, picture: icons/lock}, {}, {}, {}, {}, {}]
            - Row: {spacing: 12}
              children:
                - {use: kit/button, term: OK}
                - {use: kit/button, text: "1,200", icon: icons/coin, color: orange}
                - {use: kit/button, name: Locked, text: Far too dear for you, icon: icons/gem, Button: {interactable: false}}
)";

TEST_F(KitTest, BuildsAScreenThatWorksInEveryShape) {
    StartCanvas(kSampler);
    // Proportions of 4:3, 16:9 and 21:9. The frame after each resize lets the layout settle before
    // the tap looks for its target.
    for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2520, 1080)}) {
        Screen::SetSize(size);
        RunFrames(1);
        // Read afresh in each round, because every tap flips the toggle and the next size starts
        // from the opposite state.
        const bool wasOn = The<Toggle>("Music").IsOn();
        Tap("Music");
        EXPECT_NE(The<Toggle>("Music").IsOn(), wasOn);
    }
    // The panel's onClose is the only thing in the text wired to hide Shop, so Escape has to reach
    // it through everything else on the canvas.
    Stroke("Escape");
    EXPECT_FALSE(The<UiElement>("Shop").IsVisible());
}

}  // namespace
}  // namespace kelvarra
