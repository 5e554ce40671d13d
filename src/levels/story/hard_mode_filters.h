#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace kelvarra {

class Attack;
class Destructible;
class SpriteMesh;
class SpriteRenderer;

/// Retunes and recolours something for hard mode, as it starts.
class HardModeModifier : public Component {
public:
    static void Describe(Schema<HardModeModifier>& type);

private:
    void OnStart() override;

    Ref<Destructible> _life;
    float _hmLife = 0;
    Ref<Attack> _attack;
    float _hmDamage = 0;
    Color _color;
    std::vector<Ref<SpriteRenderer>> _spriteRenderers;
    std::vector<Ref<SpriteMesh>> _spriteMeshes;
    bool _setScale = false;
    /// A mirrored object stays mirrored.
    Vec2 _scale{1};
};

/// Its object is there only in hard mode and in the Deep.
class DisplayOnHardMode : public Component {
private:
    void OnStart() override;
};

class HideOnHardMode : public Component {
private:
    void OnStart() override;
};

}  // namespace kelvarra
