/*
 * Lays out a bubble once, as it wakes, from whether it has a line and a picture. With both, the
 * authored layout stays; a line or picture set later is not fitted again.
 */
#include "levels/story/speech_bubble.h"

#include "engine/data/schema.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/world_text.h"

namespace kelvarra {

KV_REGISTER(SpeechBubble, Component);

namespace {

void Centre(SceneObject& object) {
    object.SetLocalPosition({0, object.LocalPosition().y});
}

}  // namespace

void SpeechBubble::Describe(Schema<SpeechBubble>& type) {
    type.Field("line", &SpeechBubble::line);
    type.Field("text", &SpeechBubble::text).Required();
    type.Field("picture", &SpeechBubble::picture).Required();
    type.Field("frame", &SpeechBubble::frame).Required();
    type.Field("smallFrame", &SpeechBubble::smallFrame).Required();
}

void SpeechBubble::OnWake() {
    text->text = Translate(line);
    // The missing line is tested first, so a bubble with neither line nor picture also gets the
    // small frame.
    if (line.empty()) {
        frame->sprite = smallFrame;
        Centre(picture->Object());
    } else if (!picture->sprite) {
        picture->SetEnabled(false);
        // Must come before Centre, which clears the offset. Text at x 1.5 in a box 4 wide gets 4 +
        // 3 = 7; if the box is centred on its object, its right edge stays at 3.5.
        text->box.x += 2 * text->Object().LocalPosition().x;
        Centre(text->Object());
    }
}

}  // namespace kelvarra
