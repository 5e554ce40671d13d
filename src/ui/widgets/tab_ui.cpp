/*
 * Switches between pages by showing one tab item and hiding all the others. Each item animates its
 * header and background itself and leaves its page to the element's own Show and Hide.
 */
#include "ui/widgets/tab_ui.h"

#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"

namespace kelvarra {
namespace {

constexpr float kSwitchSeconds = 0.3f;
constexpr float kInactiveHeaderAlpha = 0.5f;

}  // namespace

KV_REGISTER(TabItemUI, Component);
KV_REGISTER(TabUI, Component);

void TabItemUI::Describe(Schema<TabItemUI>& type) {
    type.Field("header", &TabItemUI::header).Required();
    type.Field("headerBackground", &TabItemUI::headerBackground).Required();
    type.Field("element", &TabItemUI::element).Required();
    type.Field("activeColor", &TabItemUI::activeColor);
    type.Field("inactiveColor", &TabItemUI::inactiveColor);
}

void TabItemUI::Show() {
    // Hide fades the header to half alpha and Show has no fade of its own, so this tint to white
    // is the way back.
    Tween::Tint(*header, Color::White(), kSwitchSeconds);
    element->Show();
    Tween::Tint(*headerBackground, activeColor, kSwitchSeconds);
}

void TabItemUI::Hide() {
    Tween::Fade(*header, kInactiveHeaderAlpha, kSwitchSeconds);
    element->Hide();
    Tween::Tint(*headerBackground, inactiveColor, kSwitchSeconds);
}

void TabUI::Describe(Schema<TabUI>& type) {
    type.Field("tabItems", &TabUI::tabItems).Required();
    type.Operation("SelectTab", &TabUI::SelectTab);
}

void TabUI::SelectTab(int index) {
    // Every item is told again on each call, even one whose state stays the same. An index without
    // a tab hides them all.
    for (int i = 0; i < std::ssize(tabItems); ++i) i == index ? tabItems[i]->Show() : tabItems[i]->Hide();
}

}  // namespace kelvarra
