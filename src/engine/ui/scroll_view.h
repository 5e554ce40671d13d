#pragma once

#include "engine/ui/layout.h"

namespace kelvarra {

/// Shows part of its child, which is as long as its content, and moves it by drag and wheel.
class ScrollView : public Arranger {
public:
    bool horizontal = false;
    /// From 0 at the left or the bottom to 1 at the right or the top; it starts at the left or the top.
    /// Write or tween it to scroll.
    float position = 0;
    /// The player has moved it; carries `position`.
    EventList<float> onScrolled;

    void SetPosition(float value);
    void ScrollToStart() { SetPosition(horizontal ? 0 : 1); }
    /// Scrolls so that `item` is as near the middle as it can be.
    void Reveal(const SceneObject& item) { SetPosition(PositionShowing(item)); }
    /// The `position` at which `item` is as near the middle as it can be, as the content is laid out now.
    float PositionShowing(const SceneObject& item) const;
    float* FindChannel(std::string_view name) override;

    // For the interface, which gives it the drags that start anywhere inside it.

    int Axis() const { return horizontal ? 0 : 1; }
    bool IsCoasting() const;
    void Grab(Vec2 point);
    void Drag(Vec2 point);
    void LetGo() { held_ = false; }
    void Wheel(Vec2 notches);

    static void Describe(Schema<ScrollView>& type);

private:
    void OnWake() override;
    void OnUpdate() override;
    void Restyle(Look& look) const override { look.ClipTo(CanvasBox()); }
    void Arrange(std::span<const Layout> children) override;

    /// A canvas point as a distance in the direction in which dragging raises the offset.
    float Along(Vec2 point) const;
    float Overshoot(float offset) const { return offset - std::clamp(offset, 0.f, range_); }
    float MostOvershoot() const;
    void Coast(float seconds);
    void TakeWrittenPosition();
    void PublishPosition();

    /// How far the content has moved from its start, and how far it can, in the object's units.
    float offset_ = 0;
    float range_ = 0;
    float speed_ = 0;
    /// What the wheel has yet to add to the offset.
    float wheeled_ = 0;
    float lastOffset_ = 0;
    /// Where the finger would have to be for an offset of zero.
    float dragOrigin_ = 0;
    /// What `position` last was by the view's own doing; empty after `SetPosition`.
    std::optional<float> published_;
    bool held_ = false;
    bool movedByPlayer_ = false;
};

}  // namespace kelvarra
