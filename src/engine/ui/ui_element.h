#pragma once

#include <string>
#include <vector>

#include "engine/audio/clip.h"
#include "engine/ui/widget.h"

namespace kelvarra {

/// What hiding does to an element's object.
enum class WhenHidden {
    /// It is deactivated. One that starts hidden first wakes and starts, unseen.
    Deactivate,
    /// It only stops drawing and taking input.
    KeepRunning,
};

/// The side of the screen from which an element slides in.
enum class SlideFrom { None, Left, Right, Top, Bottom };

/// A screen or panel that is shown and hidden as a whole, by reference or by name, with an animation in real time.
class UiElement : public Widget {
public:
    std::string category;
    WhenHidden whenHidden = WhenHidden::Deactivate;
    bool fade = true;
    SlideFrom slide = SlideFrom::None;
    /// The scale from which it pops in.
    float zoom = 1;
    float duration = 0.25f;
    Clip showSound;
    Clip hideSound;
    /// As it begins to show, and when it has gone.
    EventList<> onShown;
    EventList<> onHidden;

    // Every element of that name in the category; there need be none.
    static void Show(const std::string& name, const std::string& category);
    static void Hide(const std::string& name, const std::string& category);
    static std::vector<Ref<UiElement>> Visible();

    /// `name` in data, or else its object's name.
    const std::string& ElementName() const { return name_.empty() ? Name() : name_; }
    /// It is showing or shown, and so is everything around it.
    bool IsVisible() const;
    /// It has finished hiding.
    bool IsGone() const { return hidden_ && presence_ <= 0; }

    void Show();
    void Hide();
    void SetShown(bool shown) { shown ? Show() : Hide(); }

    /// For the interface, which moves the animation on.
    void Animate(float seconds);

    static void Describe(Schema<UiElement>& type);

private:
    void OnWake() override;
    void OnStart() override;
    bool HidesTree() const override { return IsGone(); }
    bool AdmitsInput() const override { return !hidden_; }
    void Restyle(Look& look) const override;
    Vec2 WayOffScreen(const Bounds& box) const;

    std::string name_;
    bool hidden_ = false;
    /// From 0, gone, to 1, fully there.
    float presence_ = 0;
    bool started_ = false;
    /// Hiding has begun, or it started hidden, and its object has not been dealt with yet.
    bool leaving_ = false;
    bool announceHidden_ = false;
};

}  // namespace kelvarra
