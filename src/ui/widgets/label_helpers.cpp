#include "ui/widgets/label_helpers.h"

#include "engine/data/schema.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "platform/device.h"

namespace kelvarra {
namespace {

/// Leaves time for whoever enabled the labels to fill them in.
constexpr float kLocalizeDelay = 0.1f;

/// A text that is no term, such as one that has been translated already, stays as it is.
void Localize(const Ref<Label>& source, const Ref<Label>& target) {
    if (!source) return;
    const std::string text = source->Text();
    (target ? target : source)->SetText(IsTerm(text) ? Translate(text) : text);
}

}  // namespace

KV_REGISTER(SetLocalizeTerm, Component);
KV_REGISTER(OpenHyperlinks, Control);

void SetLocalizeTerm::Describe(Schema<SetLocalizeTerm>& type) {
    type.Field("localizeTitle", &SetLocalizeTerm::localizeTitle);
    type.Field("localizeDescription", &SetLocalizeTerm::localizeDescription);
    type.Field("titleText", &SetLocalizeTerm::titleText);
    type.Field("descriptionText", &SetLocalizeTerm::descriptionText);
}

void SetLocalizeTerm::OnEnable() {
    After(kLocalizeDelay, [this] {
        Localize(titleText, localizeTitle);
        Localize(descriptionText, localizeDescription);
    });
}

void OpenHyperlinks::Describe(Schema<OpenHyperlinks>& type) {
    type.Field("label", &OpenHyperlinks::label).Required();
}

void OpenHyperlinks::OnRelease(bool tapped) {
    if (!tapped) return;
    if (const auto address = label->LinkAt(Input::PointerPosition())) Device::Get().links->Open(*address);
}

}  // namespace kelvarra
