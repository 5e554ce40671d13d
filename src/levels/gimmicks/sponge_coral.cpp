/*
 * Answers each hit with a sound and a bounce, and with a swelling if none is under way. Expand
 * tints the sprite and punches its scale, then fades it back to the colour that OnWake remembered.
 */
#include "levels/gimmicks/sponge_coral.h"

#include "core/sound/sound_manager.h"
#include "engine/data/schema.h"
#include "engine/graphics/renderer.h"
#include "levels/effects/effect_particle.h"
#include "levels/gimmicks/bounce.h"

namespace kelvarra {

namespace {

constexpr float kExpandSeconds = 0.5f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

KV_REGISTER(SpongeCoral, Component);

void SpongeCoral::Describe(Schema<SpongeCoral>& type) {
    type.Field("forceStrength", &SpongeCoral::forceStrength).AtLeast(0);
    type.Field("scaleStrength", &SpongeCoral::scaleStrength).AtLeast(0);
    type.Field("sprite", &SpongeCoral::sprite).Required();
    type.Field("expandColor", &SpongeCoral::expandColor);
    type.Field("sfx", &SpongeCoral::sfx);
    type.Field("source", &SpongeCoral::source).Required();
    type.Field("vfx", &SpongeCoral::vfx);
}

void SpongeCoral::OnWake() {
    // Must be read before the first Expand, which overwrites the sprite's colour.
    _defaultColor = sprite->color;
    source->clip = sfx;
}

void SpongeCoral::OnStart() {
    SoundManager::FollowEffectsVolume(*source);
}

void SpongeCoral::OnCollisionEnter(const Collision& collision) {
    SoundManager::PlayRandomSfx(source, sfx);
    BounceOff(collision, Position(), forceStrength);
    // Hits at 0 and 0.3 seconds both bounce, but only the first swells the sponge. A second punch
    // on top of the first would start from a scale that is already changed.
    if (!_isPlaying) Expand();
}

void SpongeCoral::Expand() {
    _isPlaying = true;
    if (vfx) vfx->StartEffect(Position());
    sprite->color = expandColor;
    Tween::PunchScale(sprite, scaleStrength, kExpandSeconds).Then(this, [this] {
        Tween::Tint(*sprite, _defaultColor, kFadeSeconds);
        // Cleared when the swelling ends, without waiting for the fade.
        _isPlaying = false;
    });
}

}  // namespace kelvarra
