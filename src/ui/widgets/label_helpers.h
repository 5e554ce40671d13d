#pragma once

#include "engine/ui/control.h"

namespace kelvarra {

class Label;

/// Shortly after it is enabled, takes what two labels say as terms and shows their translations.
class SetLocalizeTerm : public Component {
public:
    /// Where the translations go; the labels that were read, unless given.
    Ref<Label> localizeTitle;
    Ref<Label> localizeDescription;
    Ref<Label> titleText;
    Ref<Label> descriptionText;

    static void Describe(Schema<SetLocalizeTerm>& type);

private:
    void OnEnable() override;
};

/// Opens the web link that is tapped in a label.
class OpenHyperlinks : public Control {
public:
    Ref<Label> label;

    static void Describe(Schema<OpenHyperlinks>& type);

private:
    bool AnswersTaps() const override { return true; }
    void OnRelease(bool tapped) override;
};

}  // namespace kelvarra
