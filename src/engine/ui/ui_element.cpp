/*
 * Shows and hides screens by moving presence_ between 0 and 1. Show and Hide set the direction and
 * the flags, Animate moves presence_ on and finishes a hide, and Restyle turns the value into
 * opacity, offset and scale. hidden_ changes as soon as a hide is asked for, whereas leaving_
 * lasts until Animate has dealt with the object. The static versions find elements through the
 * interface, where OnWake adds them.
 */
#include "engine/ui/ui_element.h"

#include "engine/animation/ease.h"
#include "engine/audio/audio.h"
#include "engine/data/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace kelvarra {

KV_REGISTER(UiElement, Widget);

namespace {

/// A copy, since showing one element may create others.
std::vector<Ref<UiElement>> ElementsWhere(const auto& holds) {
    std::vector<Ref<UiElement>> found;
    for (const Ref<UiElement>& element : Interface::Elements()) {
        if (element && !element->IsDestroyed() && holds(*element)) found.push_back(element);
    }
    return found;
}

std::vector<Ref<UiElement>> Called(const std::string& name, const std::string& category) {
    // Hidden elements are found too, or Show by name could not bring one back.
    return ElementsWhere(
        [&](const UiElement& each) { return each.ElementName() == name && each.category == category; });
}

}  // namespace

void UiElement::Describe(Schema<UiElement>& type) {
    type.Field("name", &UiElement::name_);
    type.Field("category", &UiElement::category);
    type.Field("hidden", &UiElement::hidden_);
    type.Field("whenHidden", &UiElement::whenHidden);
    type.Field("fade", &UiElement::fade);
    type.Field("slide", &UiElement::slide);
    type.Field("zoom", &UiElement::zoom).AtLeast(0);
    type.Field("duration", &UiElement::duration).AtLeast(0);
    type.Field("showSound", &UiElement::showSound);
    type.Field("hideSound", &UiElement::hideSound);
    type.Field("onShown", &UiElement::onShown);
    type.Field("onHidden", &UiElement::onHidden);

    using ByName = void (*)(const std::string&, const std::string&);
    type.Operation("Show", [](UiElement& element) { element.Show(); });
    type.Operation("Hide", [](UiElement& element) { element.Hide(); });
    type.Operation("Show", static_cast<ByName>(&UiElement::Show));
    type.Operation("Hide", static_cast<ByName>(&UiElement::Hide));
    type.Operation("SetShown", &UiElement::SetShown);
}

void UiElement::Show(const std::string& name, const std::string& category) {
    for (const Ref<UiElement>& element : Called(name, category)) element->Show();
}

void UiElement::Hide(const std::string& name, const std::string& category) {
    for (const Ref<UiElement>& element : Called(name, category)) element->Hide();
}

std::vector<Ref<UiElement>> UiElement::Visible() {
    return ElementsWhere([](const UiElement& element) { return element.IsVisible(); });
}

bool UiElement::IsVisible() const {
    if (hidden_ || !Object().IsActive()) return false;
    const Ref<UiElement> outer = Object().Parent() ? Object().Parent()->FindInParents<UiElement>() : nullptr;
    return !outer || outer->IsVisible();
}

void UiElement::OnWake() {
    // An element that starts shown is there at once, without animation or onShown; one that starts
    // hidden leaves announceHidden_ false, so onHidden stays quiet.
    presence_ = hidden_ ? 0 : 1;
    leaving_ = hidden_;
    Interface::Add(*this);
}

void UiElement::OnStart() {
    started_ = true;
}

void UiElement::Show() {
    if (!hidden_ && Object().IsActiveSelf()) return;
    // A hide caught at 0.4 turns round from 0.4; an element whose object was switched off from
    // outside starts again at 0.
    const float presence = hidden_ ? presence_ : 0;
    // Caught on its way out, a screen must still be enabled anew, since that is when it refreshes.
    if (leaving_ && started_ && whenHidden == WhenHidden::Deactivate) Object().SetActive(false);
    hidden_ = leaving_ = announceHidden_ = false;
    Object().SetActive(true);
    // Restored because an OnWake during the activation would set presence_ to 1.
    presence_ = presence;
    // Code run by the activation may have called Hide, and then neither the sound nor onShown may
    // follow.
    if (hidden_) return;
    Audio::PlayInterface(showSound);
    onShown.Raise();
}

void UiElement::Hide() {
    if (std::exchange(hidden_, true)) return;
    leaving_ = announceHidden_ = true;
    if (started_ && Object().IsActive()) {
        Audio::PlayInterface(hideSound);
    } else {
        // Before its start or while inactive it goes without animation or sound.
        presence_ = 0;
    }
}

void UiElement::Animate(float seconds) {
    // With duration 0.25, 0.05 seconds move it by 0.2; a duration of 0 takes the other branch and
    // is not divided by.
    const float step = seconds < duration ? seconds / duration : 1;
    presence_ = std::clamp(presence_ + (hidden_ ? -step : step), 0.f, 1.f);
    if (!leaving_ || !started_ || !IsGone()) return;
    // Cleared before the calls below, so a Show made by a handler finds no hide in progress.
    leaving_ = false;
    if (whenHidden == WhenHidden::Deactivate) Object().SetActive(false);
    if (std::exchange(announceHidden_, false)) onHidden.Raise();
}

void UiElement::Restyle(Look& look) const {
    if (presence_ >= 1) return;
    if (fade) look.opacity *= ApplyEase(Ease::OutQuad, presence_);
    const Bounds box = CanvasBox();
    look.motion = look.motion * Affine::From(WayOffScreen(box) * (1 - ApplyEase(Ease::OutCubic, presence_)));
    look.ScaleAbout(box.Center(), std::lerp(zoom, 1.f, ApplyEase(Ease::OutBack, presence_)));
}

Vec2 UiElement::WayOffScreen(const Bounds& box) const {
    const Bounds screen = Canvas::Area();
    switch (slide) {
        // A box whose right side is at 300 on a screen starting at 0 moves by -300, just out of
        // sight.
        case SlideFrom::Left: return {screen.min.x - box.max.x, 0};
        case SlideFrom::Right: return {screen.max.x - box.min.x, 0};
        case SlideFrom::Top: return {0, screen.max.y - box.min.y};
        case SlideFrom::Bottom: return {0, screen.min.y - box.max.y};
        case SlideFrom::None: break;
    }
    return Vec2(0);
}

}  // namespace kelvarra
