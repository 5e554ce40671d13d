/*
 * Keeps a single shop screen and opens it at a chosen tab from a static call.
 */
#include "ui/store/store.h"

#include "engine/data/schema.h"
#include "engine/ui/ui_element.h"
#include "ui/widgets/scroll_tabs.h"

namespace kelvarra {

KV_REGISTER(Store, Component);

namespace {

using enum Store::StoreTab;
// The order on screen, which is not that of the enum: Gems has the value 1 there but index 3 here.
// A tab left out would be looked up as index 5, past the last one.
constexpr std::array kTabsFromLeft{Deals, Fish, Gold, Gems, Free};

}  // namespace

void Store::Describe(Schema<Store>& type) {
    type.Field("scrollTabs", &Store::scrollTabs).Required();
    type.Operation("ShowStore", &Store::ShowStore);
}

void Store::OnWake() {
    if (Instance) return Remove();
    Instance = this;
    Object().KeepAcrossScenes();
}

void Store::ShowStore(StoreTab tab) {
    if (!Instance) return;
    UiElement::Show("Store", "Main Menu");
    const auto index = std::ranges::find(kTabsFromLeft, tab) - kTabsFromLeft.begin();
    Instance->scrollTabs->SetTab(static_cast<int>(index), true);
}

}  // namespace kelvarra
