#include "ui/widgets/loading_panel.h"

#include "engine/data/schema.h"
#include "engine/ui/ui_element.h"

namespace kelvarra {
namespace {

/// Lets a fully covered frame reach the screen, where it stays for as long as the next scene takes to build.
constexpr float kSettleSeconds = 0.08f;

}  // namespace

KV_REGISTER(LoadingPanel, Component);

void LoadingPanel::Describe(Schema<LoadingPanel>& type) {
    type.Field("element", &LoadingPanel::element).Required();
}

void LoadingPanel::Show() {
    element->Show();
}

void LoadingPanel::Hide() {
    element->Hide();
}

float LoadingPanel::CoverSeconds() const {
    return element->duration + kSettleSeconds;
}

}  // namespace kelvarra
