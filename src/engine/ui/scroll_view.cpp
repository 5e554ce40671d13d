/*
 * Moves a child longer than its view by drag, wheel or a written position. Player input and
 * coasting change offset_, and OnUpdate then publishes it as position, a fraction of range_. A
 * write to position goes the other way: OnUpdate holds still while position differs from
 * published_, and the next Arrange, which knows the range, turns it into an offset. A drag runs
 * from Grab through Drag to LetGo, after which Coast carries on at the speed last measured.
 */
#include "engine/ui/scroll_view.h"

#include "engine/data/schema.h"
#include "engine/ui/control.h"

namespace kelvarra {

KV_REGISTER(ScrollView, Arranger);

namespace {

// Rates per second.
constexpr float kFriction = 3;
constexpr float kFrictionPastEnd = 30;
constexpr float kSpringBack = 14;
constexpr float kSpeedTracking = 25;
constexpr float kWheelEasing = 18;

// Speeds in units per second.
constexpr float kRestSpeed = 6;
constexpr float kCoastingSpeed = 150;

constexpr float kRestDistance = 0.25f;
constexpr float kWheelStep = 110;
/// As a fraction of the view's length.
constexpr float kMostOvershoot = 0.3f;

float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& type) {
    type.Field("horizontal", &ScrollView::horizontal);
    type.Field("onScrolled", &ScrollView::onScrolled);
    type.Operation("SetPosition", &ScrollView::SetPosition);
    type.Operation("ScrollToStart", &ScrollView::ScrollToStart);
}

void ScrollView::OnWake() {
    if (!Find<Control>()) Object().Add<Blocker>();
    PublishPosition();
}

float* ScrollView::FindChannel(std::string_view name) {
    return name == "position" ? &position : Arranger::FindChannel(name);
}

// Clearing published_ makes even an unchanged value count as a write, which stops a running coast.
void ScrollView::SetPosition(float value) {
    position = value;
    published_.reset();
}

float ScrollView::PositionShowing(const SceneObject& item) const {
    if (range_ == 0) return position;
    // Vertical example: offset 100, range 600 and an item 50 below the middle give 150 / 600 =
    // 0.25, so position 0.75.
    const float fromMiddle = Along(Object().Matrix().Point(Box().Center())) - Along(item.Position());
    const float fraction = std::clamp((offset_ + fromMiddle) / range_, 0.f, 1.f);
    return horizontal ? fraction : 1 - fraction;
}

bool ScrollView::IsCoasting() const {
    return std::abs(speed_) > kCoastingSpeed;
}

float ScrollView::Along(Vec2 point) const {
    const Vec2 local = Object().Matrix().Inverse().Point(point);
    return horizontal ? -local.x : local.y;
}

float ScrollView::MostOvershoot() const {
    return std::max(1.f, Box().Size()[Axis()] * kMostOvershoot);
}

void ScrollView::Grab(Vec2 point) {
    held_ = true;
    speed_ = wheeled_ = 0;
    lastOffset_ = offset_;
    dragOrigin_ = Along(point) - offset_;
}

void ScrollView::Drag(Vec2 point) {
    const float wanted = Along(point) - dragOrigin_;
    const float excess = Overshoot(wanted);
    // Past an end the pull meets growing resistance: with MostOvershoot() at 300, an excess of 300
    // moves 150, and no pull gets beyond 300.
    offset_ = wanted - excess + excess * MostOvershoot() / (MostOvershoot() + std::abs(excess));
    movedByPlayer_ = true;
}

void ScrollView::Wheel(Vec2 notches) {
    const float goal = offset_ + wheeled_ + (notches.x - notches.y) * kWheelStep;
    // Unfinished wheel travel adds up but stops at the ends: offset 450 in a range of 500 leaves
    // 50 of a 110 step.
    wheeled_ = std::clamp(goal, 0.f, range_) - offset_;
    speed_ = 0;
    movedByPlayer_ = true;
}

void ScrollView::OnUpdate() {
    const float seconds = Time::Delta(Clock::Real);
    // A delta of 0 would divide by zero below, and publishing now would overwrite a position still
    // waiting for Arrange.
    if (seconds <= 0 || published_ != position) return;
    if (held_) {
        // The old speed keeps a share of exp(-25 * seconds), about 0.66 at 60 frames per second,
        // which evens out jerky input.
        speed_ = std::lerp((offset_ - lastOffset_) / seconds, speed_, Decay(kSpeedTracking, seconds));
    } else {
        Coast(seconds);
    }
    PublishPosition();
    if (std::exchange(lastOffset_, offset_) != offset_ && movedByPlayer_) onScrolled.Raise(position);
}

void ScrollView::Coast(float seconds) {
    const float turned = std::abs(wheeled_) < kRestDistance ? wheeled_ : wheeled_ * (1 - Decay(kWheelEasing, seconds));
    wheeled_ -= turned;
    offset_ += turned + speed_ * seconds;
    const float excess = Overshoot(offset_);
    speed_ *= Decay(excess == 0 ? kFriction : kFrictionPastEnd, seconds);
    if (std::abs(speed_) < kRestSpeed) speed_ = 0;
    // The last quarter unit is removed at once, as the exponential spring would not quite reach
    // the end.
    offset_ -= std::abs(excess) < kRestDistance ? excess : excess * (1 - Decay(kSpringBack, seconds));
}

void ScrollView::TakeWrittenPosition() {
    if (published_ == position) return;
    const float fraction = std::isfinite(position) ? position : 0;
    offset_ = std::clamp((horizontal ? fraction : 1 - fraction) * range_, -MostOvershoot(), range_ + MostOvershoot());
    speed_ = wheeled_ = 0;
    movedByPlayer_ = false;
}

void ScrollView::PublishPosition() {
    const float fraction = range_ > 0 ? offset_ / range_ : 0;
    published_ = position = horizontal ? fraction : 1 - fraction;
}

void ScrollView::Arrange(std::span<const Layout> children) {
    if (children.empty()) return;
    const int axis = Axis();
    Vec2 size = Box().Size();
    size[axis] = 0;
    // At least the view's own length, so range_ is 0 rather than negative for short content.
    const float length = std::max(children.front().Measure(size)[axis], Box().Size()[axis]);
    size[axis] = length;
    range_ = length - Box().Size()[axis];
    TakeWrittenPosition();
    PublishPosition();

    const Vec2 topLeft = Vec2(Box().min.x, Box().max.y) + (horizontal ? Vec2(-offset_, 0) : Vec2(0, offset_));
    for (const Layout& child : children) child.Fill({topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)});
}

}  // namespace kelvarra
