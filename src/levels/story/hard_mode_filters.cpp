/*
 * Adapts objects to hard mode once, as they start; a later change of the setting does not reach
 * them. HardModeModifier overwrites the values of what it refers to, while the other two
 * components switch their own object on or off.
 */
#include "levels/story/hard_mode_filters.h"

#include <cmath>

#include "core/settings/game_settings.h"
#include "creatures/attacks/attack.h"
#include "creatures/life/destructible.h"
#include "engine/data/schema.h"
#include "engine/graphics/sprite_mesh.h"
#include "engine/graphics/sprite_renderer.h"
#include "levels/level_manager.h"

namespace kelvarra {

KV_REGISTER(HardModeModifier, Component);
KV_REGISTER(DisplayOnHardMode, Component);
KV_REGISTER(HideOnHardMode, Component);

void HardModeModifier::Describe(Schema<HardModeModifier>& type) {
    type.Field("_life", &HardModeModifier::_life);
    type.Field("_hmLife", &HardModeModifier::_hmLife).AtLeast(0);
    type.Field("_attack", &HardModeModifier::_attack);
    type.Field("_hmDamage", &HardModeModifier::_hmDamage).AtLeast(0);
    type.Field("_color", &HardModeModifier::_color);
    type.Field("_spriteRenderers", &HardModeModifier::_spriteRenderers);
    type.Field("_spriteMeshes", &HardModeModifier::_spriteMeshes);
    type.Field("_setScale", &HardModeModifier::_setScale);
    type.Field("_scale", &HardModeModifier::_scale);
}

void HardModeModifier::OnStart() {
    if (!GameSettings::HardMode()) return;
    if (_attack) _attack->damage = _hmDamage;
    if (_life) {
        // The maximum goes first, so that the life set next is already within it.
        _life->SetMaxLife(_hmLife);
        _life->SetLife(_hmLife);
    }
    if (_setScale) {
        const Vec2 own = Object().LocalScale();
        // Size comes from _scale and sign from the object: with _scale (2, 2), an object at (-1,
        // 1) becomes (-2, 2). A minus sign in _scale itself has no effect.
        Object().SetLocalScale(Vec2(std::copysign(_scale.x, own.x), std::copysign(_scale.y, own.y)));
    }
    for (const Ref<SpriteRenderer>& renderer : _spriteRenderers) renderer->color = _color;
    for (const Ref<SpriteMesh>& mesh : _spriteMeshes) mesh->color = _color;
}

void DisplayOnHardMode::OnStart() {
    // Without a level manager, hard mode alone decides.
    Object().SetActive(GameSettings::HardMode() || (LevelManager::Instance && LevelManager::Instance->isDeepLevel));
}

void HideOnHardMode::OnStart() {
    // Outside hard mode the object is left as it is, not switched on.
    if (GameSettings::HardMode()) Object().SetActive(false);
}

}  // namespace kelvarra
