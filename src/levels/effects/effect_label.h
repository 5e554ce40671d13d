#pragma once

#include <cstdint>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/math/geometry.h"
#include "levels/effects/effect.h"

namespace kelvarra {

class SpriteRenderer;
class WorldText;

enum class EffectColor { White, Green, Yellow, Red };
/// The way a label drifts.
enum class Direction { Up, Down, Left, Right };

/// A few characters and an icon that swell, drift off and fade: points won, life gained, a countdown.
class EffectLabel : public Effect {
public:
    /// The icon, on a child of the label's object.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<WorldText> label;

    /// An empty `icon` shows the text alone. A label that starts in the same moment as the last one, going the same
    /// way and where it would cover it, sits on top of it and drifts with it: both stay readable.
    void StartEffect(const std::string& value, Vec2 position, Sprite icon, EffectColor color, float size,
                     Direction direction = Direction::Up, EffectColor iconColor = EffectColor::White);

    static Color GetColor(EffectColor color);
    /// A random place up to `range` that way.
    static Vec2 GetDirectionVector(Vec2 effectPosition, Direction direction, float range);

    static void Describe(Schema<EffectLabel>& type);

private:
    void SetText(const std::string& value, Color color);
    void SetIcon(Sprite icon, Color color);
    /// Text and icon about the start, once swollen to `size`.
    Bounds Footprint(float size) const;
    void StackOn(const EffectLabel& below);
    void Drift();

    // Of the template: the copy it last started, and when.
    Ref<EffectLabel> _lastStarted;
    uint64_t _lastStartedFrame = 0;

    // Of a copy: where it started, how large it grows, and where it drifts from there.
    Vec2 _start{0};
    float _size = 1;
    Direction _direction = Direction::Up;
    Vec2 _drift{0};
};

}  // namespace kelvarra
