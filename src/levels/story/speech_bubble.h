#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/terms.h"

namespace kelvarra {

class SpriteRenderer;
class WorldText;

/// Fits a bubble in the world to what it holds: a picture, a line, or both side by side.
class SpeechBubble : public Component {
public:
    Term line;
    Ref<WorldText> text;
    Ref<SpriteRenderer> picture;
    Ref<SpriteRenderer> frame;
    /// Takes the frame's place when there is no line.
    Sprite smallFrame;

    static void Describe(Schema<SpeechBubble>& type);

private:
    void OnWake() override;
};

}  // namespace kelvarra
