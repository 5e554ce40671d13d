#pragma once

#include <string>

#include "engine/graphics/sprite.h"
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

    /// An empty `icon` shows the text alone.
    void StartEffect(const std::string& value, Vec2 position, Sprite icon, EffectColor color, float size,
                     Direction direction = Direction::Up, EffectColor iconColor = EffectColor::White);

    static Color GetColor(EffectColor color);
    /// A random place up to `range` that way.
    static Vec2 GetDirectionVector(Vec2 effectPosition, Direction direction, float range);

    static void Describe(Schema<EffectLabel>& type);

private:
    void SetText(const std::string& value, Color color);
    void SetIcon(Sprite icon, Color color);
    void Drift(float size, Direction direction);
};

}  // namespace kelvarra
