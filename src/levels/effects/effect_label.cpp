/*
 * Starts a floating text with an optional icon that drifts off and fades. The template places and
 * fills the copy, then compares it with the one it started before; if both belong to the same
 * frame and direction and would overlap, the new one is raised above the other. Drift comes last
 * because its tweens read the start, size and drift settled by then.
 */
#include "levels/effects/effect_label.h"

#include "engine/animation/tween.h"
#include "engine/data/schema.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"
#include "engine/random.h"
#include "engine/time.h"

namespace kelvarra {
namespace {

constexpr float kIconSize = 2;
constexpr float kDriftRange = 5;
constexpr float kDriftAlpha = 0.5f;
constexpr float kSwellAt = 1;
constexpr float kSwell = 1.1f;
constexpr float kFadeAt = 2;
/// Between two labels stacked on each other.
constexpr float kStackGap = 0.25f;

}  // namespace

KV_REGISTER(EffectLabel, Effect);

void EffectLabel::Describe(Schema<EffectLabel>& type) {
    type.Field("spriteRenderer", &EffectLabel::spriteRenderer).Required();
    type.Field("label", &EffectLabel::label).Required();
}

Color EffectLabel::GetColor(EffectColor color) {
    switch (color) {
        case EffectColor::Green: return Color::Green();
        case EffectColor::Yellow: return Color::Yellow();
        case EffectColor::Red: return Color::Red();
        default: return Color::White();
    }
}

Vec2 EffectLabel::GetDirectionVector(Vec2 effectPosition, Direction direction, float range) {
    const float distance = Random::Cosmetic().Float(0, range);
    switch (direction) {
        case Direction::Up: return effectPosition + Vec2(0, distance);
        case Direction::Down: return effectPosition - Vec2(0, distance);
        case Direction::Left: return effectPosition - Vec2(distance, 0);
        case Direction::Right: return effectPosition + Vec2(distance, 0);
    }
    // Reached only by a value outside the enum: the full range upwards, with nothing random.
    return effectPosition + Vec2(0, range);
}

void EffectLabel::StartEffect(const std::string& value, Vec2 position, Sprite icon, EffectColor color, float size,
                              Direction direction, EffectColor iconColor) {
    const auto copy = TakeCopy<EffectLabel>();
    if (!copy) return;
    copy->ShowAt(position);
    copy->SetText(value, GetColor(color));
    copy->SetIcon(icon, GetColor(iconColor));
    copy->_start = position;
    copy->_size = size;
    copy->_direction = direction;
    // Kept as an offset, so that StackOn can move the start and still share one drift.
    copy->_drift = GetDirectionVector(position, direction, kDriftRange) - position;
    // The pool may hand out the last copy again once it has stopped, and a label must not be
    // stacked on itself.
    const bool sameMoment = _lastStartedFrame == Time::FrameCount() && _lastStarted && _lastStarted != copy &&
                            _lastStarted->Object().IsActive();
    if (sameMoment) copy->StackOn(*_lastStarted);
    copy->Drift();
    _lastStarted = copy;
    _lastStartedFrame = Time::FrameCount();
}

Bounds EffectLabel::Footprint(float size) const {
    Bounds shape = label->LocalBounds();
    if (spriteRenderer->IsEnabled()) {
        shape.Include(Bounds::Around(spriteRenderer->Object().LocalPosition(), Vec2(kIconSize)));
    }
    return {_start + shape.min * size, _start + shape.max * size};
}

void EffectLabel::StackOn(const EffectLabel& below) {
    if (below._direction != _direction) return;
    const Bounds under = below.Footprint(below._size);
    const Bounds mine = Footprint(_size);
    if (!mine.Overlaps(under)) return;
    // With the lower label's top at 3 and this one's bottom at 1, it rises by 3 - 1 + 0.25 = 2.25,
    // so its bottom lands at 3.25.
    _start.y += under.max.y - mine.min.y + kStackGap;
    // Equal drift keeps the gap while both move, though each drew its own random distance.
    _drift = below._drift;
    Object().SetPosition(_start);
}

void EffectLabel::SetText(const std::string& value, Color color) {
    // An earlier Drift may have left the text swollen.
    label->Object().SetLocalScale(1);
    label->text = value;
    label->color = color;
}

void EffectLabel::SetIcon(Sprite icon, Color color) {
    spriteRenderer->SetEnabled(static_cast<bool>(icon));
    spriteRenderer->sprite = icon;
    spriteRenderer->size = Vec2(kIconSize);
    spriteRenderer->color = color;
    // Needs the text to be set first. A right edge at 1.5 puts the icon at 1.5 + 1 = 2.5; without
    // text it sits at 0.
    const float beside = label->text.empty() ? 0 : label->LocalBounds().max.x + kIconSize / 2;
    spriteRenderer->Object().SetLocalPosition({beside, 0});
    spriteRenderer->Object().SetLocalScale(1);
}

void EffectLabel::Drift() {
    // For displayDuration 4 the swell runs from second 1 to 3 and the fade from 2 to 3, while the
    // move lasts until 4.
    const float quarter = displayDuration / 4;
    Tween::Sequence(*this)
        .Insert(0, Tween::Scale(label, _size, quarter))
        .Insert(0, Tween::Fade(*label, kDriftAlpha, quarter))
        .Insert(0, Tween::Fade(*spriteRenderer, kDriftAlpha, quarter))
        .Insert(0, Tween::Move(*this, _start + _drift, displayDuration))
        .Insert(kSwellAt, Tween::Scale(label, kSwell * _size, 2 * quarter))
        .Insert(kFadeAt, Tween::Fade(*label, 0, quarter))
        .Insert(kFadeAt, Tween::Fade(*spriteRenderer, 0, quarter))
        .Eased(Ease::InOutSine)
        .WhileEnabled(*this);
}

}  // namespace kelvarra
