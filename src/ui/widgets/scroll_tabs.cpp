/*
 * Keeps a row of tabs and a scroll view in step, in both directions. A click goes through SetTab,
 * which moves the view and selects the tab, while scrolling reports a position from which the
 * nearest tab is selected. Both paths meet in SelectTab, which restyles the whole row.
 */
#include "ui/widgets/scroll_tabs.h"

#include <algorithm>
#include <cmath>

#include "engine/data/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace kelvarra {
namespace {

constexpr float kSwitchSeconds = 0.3f;

}  // namespace

KV_REGISTER(ScrollTab, Component);
KV_REGISTER(ScrollTabs, Component);

void ScrollTab::Describe(Schema<ScrollTab>& type) {
    type.Field("labelText", &ScrollTab::labelText).Required();
    type.Field("selectedColor", &ScrollTab::selectedColor);
    type.Field("unselectedColor", &ScrollTab::unselectedColor);
    type.Field("scrollTabs", &ScrollTab::scrollTabs).Required();
    type.Field("index", &ScrollTab::index).AtLeast(0);
    type.Field("selectedLook", &ScrollTab::selectedLook);
    type.Operation("OnClick", &ScrollTab::OnClick);
}

void ScrollTab::OnClick() {
    scrollTabs->SetTab(index, true);
}

void ScrollTab::Select() {
    Tween::Tint(*labelText, selectedColor, kSwitchSeconds);
    if (selectedLook) selectedLook->SetActive(true);
}

void ScrollTab::DeSelect() {
    Tween::Tint(*labelText, unselectedColor, kSwitchSeconds);
    if (selectedLook) selectedLook->SetActive(false);
}

void ScrollTabs::Describe(Schema<ScrollTabs>& type) {
    type.Field("tabs", &ScrollTabs::tabs).Required();
    type.Field("scrollRect", &ScrollTabs::scrollRect).Required();
    type.Operation("SetTab", &ScrollTabs::SetTab);
}

void ScrollTabs::OnWake() {
    scrollRect->onScrolled.Subscribe(this, &ScrollTabs::OnScrollValueChanged);
}

void ScrollTabs::SetTab(int index, bool scrollTo) {
    if (index < 0 || index > LastIndex()) return;
    // With four tabs, index 1 lies at 1/3 and index 3 at 1. A single tab divides by 1 instead of 0
    // and lies at 0.
    const float target = static_cast<float>(index) / static_cast<float>(std::max(LastIndex(), 1));
    // A glide still under way would go on moving the view after a jump.
    glide_.Stop();
    if (scrollTo) {
        glide_ = Tween::To(*scrollRect, &ScrollView::position, target, kSwitchSeconds);
    } else {
        scrollRect->SetPosition(target);
    }
    SelectTab(index);
}

void ScrollTabs::OnScrollValueChanged(float position) {
    // With four tabs, 0.4 gives 1.2 and so tab 1. A position beyond either end counts as that end.
    const int nearest = static_cast<int>(std::lrint(std::clamp(position, 0.f, 1.f) * static_cast<float>(LastIndex())));
    if (nearest != selectedTabIndex) SelectTab(nearest);
}

void ScrollTabs::SelectTab(int index) {
    selectedTabIndex = index;
    // Runs even for the index already held, so SetTab(0) still styles the row although
    // selectedTabIndex starts at 0.
    for (int i = 0; i <= LastIndex(); ++i) i == index ? tabs[i]->Select() : tabs[i]->DeSelect();
}

}  // namespace kelvarra
